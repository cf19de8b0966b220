/*
 * Issues and checks signed tokens without storing them. Both directions compute the HMAC over the
 * encoded payload text, so the signature is checked on the exact characters received, before any
 * JSON is parsed.
 */
#include "platform/sandbox/signin/IdTokens.h"

#include <nlohmann/json.hpp>

#include "platform/sandbox/Secrets.h"

namespace zovu::sandbox {

namespace {

// Bounds what a request can make the verifier decode.
constexpr std::size_t kMaxTokenBytes = 2048;

}  // namespace

std::string IdTokens::Issue(const IdClaims& claims) const {
    // The random `jti` tells apart tokens whose other claims are equal; Verify does not read it.
    const nlohmann::ordered_json body = {{"sub", claims.Account},
                                         {"email", claims.Email},
                                         {"aud", claims.Audience},
                                         {"exp", claims.ExpiresAt},
                                         {"jti", RandomHex(8)}};
    const std::string payload = Base64UrlEncode(body.dump());
    return payload + "." + Base64UrlEncode(HmacSha256(key_, payload));
}

std::optional<IdClaims> IdTokens::Verify(std::string_view token, std::string_view audience,
                                         const QDateTime& now) const {
    if (token.size() > kMaxTokenBytes) return std::nullopt;
    const auto dot = token.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view payload = token.substr(0, dot);
    const std::string signature = Base64UrlDecode(token.substr(dot + 1));
    // Must stay ahead of the parsing, so that only content signed with `key_` reaches the JSON
    // parser.
    if (!EqualInConstantTime(signature, HmacSha256(key_, payload))) return std::nullopt;

    // With exceptions off, malformed JSON gives a discarded value, which the object check turns
    // away.
    const auto body = nlohmann::json::parse(Base64UrlDecode(payload), nullptr, false);
    if (!body.is_object()) return std::nullopt;
    // A claim that is missing or not a string reads as empty: that refuses the token for `sub`,
    // but is let through for `email`.
    const auto text = [&](const char* key) {
        const auto found = body.find(key);
        return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    const auto expires = body.find("exp");
    if (expires == body.end() || !expires->is_number_integer()) return std::nullopt;
    IdClaims claims{text("sub"), text("email"), text("aud"), expires->get<qint64>()};
    // A token ends at the very second it names: with `exp` 1000 it passes at 999 and fails at
    // 1000.
    if (claims.Account.empty() || claims.Audience != audience || claims.ExpiresAt <= now.toSecsSinceEpoch())
        return std::nullopt;
    return claims;
}

}  // namespace zovu::sandbox
