/*
 * Takes the token from a request's Authorization header by cutting off the prefix.
 */
#include "platform/sandbox/BearerToken.h"

#include <httplib.h>

namespace zovu::sandbox {

namespace {

// The prefix alone is no match. Case counts: "bearer x" does not match "Bearer ".
std::optional<std::string> After(std::string_view prefix, std::string_view text) {
    if (!text.starts_with(prefix) || text == prefix) return std::nullopt;
    return std::string(text.substr(prefix.size()));
}

}  // namespace

std::string BearerToken(const httplib::Request& request) {
    return After("Bearer ", request.get_header_value("Authorization")).value_or("");
}

}  // namespace zovu::sandbox
