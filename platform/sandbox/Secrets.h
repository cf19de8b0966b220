#pragma once

#include <string>
#include <string_view>

namespace zovu::sandbox {

/// `bytes` random bytes from the system's generator, as lower-case hex. Throws std::runtime_error when it fails.
std::string RandomHex(std::size_t bytes);

/// SHA-256 of `text`, as lower-case hex: how the sandbox stores tokens that it has handed out.
std::string Sha256Hex(std::string_view text);

/// HMAC-SHA256 of `message` under `key`, raw bytes.
std::string HmacSha256(std::string_view key, std::string_view message);

/// A password's hash for storage: PBKDF2 with HMAC-SHA256 over `salt`, as lower-case hex.
std::string PasswordHash(std::string_view password, std::string_view salt, int iterations);

/// Compares in a time that does not depend on where the texts differ.
bool EqualInConstantTime(std::string_view a, std::string_view b);

std::string Base64UrlEncode(std::string_view bytes);
/// Empty on anything that `Base64UrlEncode` would not have written: unpadded base64url whose last character has no
/// stray bits.
std::string Base64UrlDecode(std::string_view text);

/// Reads the key in `path`, or makes a random one there, readable by its owner only.
std::string LoadOrCreateKey(const std::string& path);

}  // namespace zovu::sandbox
