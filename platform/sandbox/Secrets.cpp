/*
 * Wraps OpenSSL and Qt for the sandbox's random values, hashes, encodings and stored keys.
 * Digests, password hashes and random values leave as lower-case hex, while HmacSha256,
 * Base64UrlDecode and LoadOrCreateKey return raw bytes that may hold zeros. LoadOrCreateKey builds
 * on RandomHex and keeps its key on disk as hex, so the first start and later ones get the same
 * bytes.
 */
#include "platform/sandbox/Secrets.h"

#include <QByteArray>
#include <QFile>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace zovu::sandbox {

namespace {

std::string Hex(const unsigned char* bytes, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size)).toHex().toStdString();
}

constexpr std::size_t kKeyBytes = 32;

}  // namespace

std::string RandomHex(std::size_t bytes) {
    std::string buffer(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(buffer.data()), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("No random bytes to be had");
    // Hex doubles the length: 32 bytes come back as 64 characters.
    return Hex(reinterpret_cast<const unsigned char*>(buffer.data()), bytes);
}

std::string Sha256Hex(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return Hex(digest, sizeof(digest));
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), digest, &size);
    // HMAC sets `size` to 32 for SHA-256, so the unused rest of the buffer is left out.
    return std::string(reinterpret_cast<const char*>(digest), size);
}

std::string PasswordHash(std::string_view password, std::string_view salt, int iterations) {
    unsigned char derived[32];
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), sizeof(derived), derived) != 1)
        throw std::runtime_error("Cannot hash a password");
    return Hex(derived, sizeof(derived));
}

bool EqualInConstantTime(std::string_view a, std::string_view b) {
    // Texts of unequal length differ at once, which also keeps CRYPTO_memcmp within both buffers.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Base64UrlEncode(std::string_view bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

std::string Base64UrlDecode(std::string_view text) {
    const auto result =
        QByteArray::fromBase64Encoding(QByteArray(text.data(), static_cast<qsizetype>(text.size())),
                                       QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!result) return {};
    // One text for each value: no padding, no other alphabet, and no stray bits in the last character.
    std::string bytes = (*result).toStdString();
    // "QQ" and "QR" both hold the bits of the byte "A", but that byte encodes to "QQ", so "QR" is
    // refused.
    return Base64UrlEncode(bytes) == text ? bytes : std::string();
}

std::string LoadOrCreateKey(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("Cannot read the key " + path);
        // The trim allows a newline at the end of the file. An empty or shortened file fails the
        // size check instead of giving a short key.
        const QByteArray key = QByteArray::fromHex(file.readAll().trimmed());
        if (key.size() != static_cast<qsizetype>(kKeyBytes))
            throw std::runtime_error("The key " + path + " is damaged");
        return key.toStdString();
    }
    const std::string hex = RandomHex(kKeyBytes);
    // NewOnly fails if the file has appeared since the check above, so an existing key is not
    // overwritten. The permissions are narrowed before the key is written, and the flush brings
    // out a write error before the key is used.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(hex.data(), static_cast<qint64>(hex.size())) != static_cast<qint64>(hex.size()) || !file.flush())
        throw std::runtime_error("Cannot write the key " + path);
    return QByteArray::fromHex(QByteArray::fromStdString(hex)).toStdString();
}

}  // namespace zovu::sandbox
