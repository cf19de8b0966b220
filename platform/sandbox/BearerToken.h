#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace httplib {
struct Request;
}

namespace zovu::sandbox {

/// The token of the request's Authorization header; empty without one.
std::string BearerToken(const httplib::Request& request);

}  // namespace zovu::sandbox
