#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace httplib {
struct Request;
}

namespace zovu::sandbox {

/// The account that an ID token of the local sign-in stands for. Sandbox accounts have no passwords: their token is
/// "sandbox." and the account's id.
std::optional<std::string> AccountOfIdToken(std::string_view token);

/// The token of the request's Authorization header; empty without one.
std::string BearerToken(const httplib::Request& request);

}  // namespace zovu::sandbox
