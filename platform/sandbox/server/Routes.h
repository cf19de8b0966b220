#pragma once

#include <string>

#include <httplib.h>

#include "platform/sandbox/server/FrontDoor.h"

namespace zovu::sandbox {

/// The sandbox's routes, laid out as the library lays them out, and served one whole request at a time: the front
/// door has read the request, and each connection carries one. A route that throws answers a JSON 500 that says
/// nothing of the cause, which goes to the log.
class Routes final : public httplib::Server {
public:
    explicit Routes(std::size_t maxBodyBytes);

    /// The whole answer to `request`, which ends its connection.
    std::string Serve(const std::string& request, const Peer& peer);
};

}  // namespace zovu::sandbox
