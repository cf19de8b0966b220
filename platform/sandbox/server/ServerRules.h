#pragma once

#include <cstddef>

#include "platform/engine/storage/Record.h"

namespace zovu::engine {
class JsonReader;
}

namespace zovu::sandbox {

/// How much of the sandbox one client may hold: content/sandbox/Server.json. Every default lies far above what a
/// game asks for, and far below what would let one client stop the others.
struct ServerRules {
    /// A request's whole time, from the connection's opening to the last byte of its body (TLS handshake included),
    /// in seconds; a connection still short of a request then is closed.
    int RequestSeconds = 4;
    /// The time that the answer may take to leave, in seconds.
    int WriteSeconds = 4;
    /// Connections open at once, and from one address. A newcomer past either is closed at once.
    int MaxConnections = 4000;
    int MaxConnectionsPerAddress = 256;
    /// The request line and the headers, in bytes.
    int MaxHeadBytes = 16384;
    /// A request's body, chunked or not, in bytes: 413 past it.
    int MaxBodyBytes = 3 << 20;
    /// Threads that run the routes for requests that have come whole.
    int Workers = 8;
    ZOVU_RECORD(ServerRules, RequestSeconds, WriteSeconds, MaxConnections, MaxConnectionsPerAddress, MaxHeadBytes,
                MaxBodyBytes, Workers)

    void Validate(const engine::JsonReader& json) const;
};

}  // namespace zovu::sandbox
