#pragma once

#include <cstdint>
#include <string_view>

#include <boost/describe/enum.hpp>

namespace zovu::relay {

/// Why the relay would not let a player into a room.
enum class RefusalCode : int16_t {
    RoomNotFound = 1,
    RoomFull = 2,
    RoomClosed = 3,
    RoomNameTaken = 4,
    TooManyRooms = 5,
    PlayerStillActive = 32746,
    NoInactivePlayer = 32748,  ///< Also the answer to a missing or wrong rejoin token.
    NoMatchingRoom = 32760,
};
BOOST_DESCRIBE_ENUM(RefusalCode, RoomNotFound, RoomFull, RoomClosed, RoomNameTaken, TooManyRooms, PlayerStillActive,
                    NoInactivePlayer, NoMatchingRoom)

enum class DisconnectCause : uint8_t {
    None,
    ClientRequest,
    ServerUnreachable,
    ClientTimeout,  ///< The client heard nothing from the relay.
    ServerTimeout,  ///< The relay heard nothing from the client.
    ConnectionLost,
    ServerShutdown,
    InvalidRegion,
    IncompatibleVersion,
    DroppedByServer,  ///< The client broke the protocol or its limits.
    BadServerMessage,
};
BOOST_DESCRIBE_ENUM(DisconnectCause, None, ClientRequest, ServerUnreachable, ClientTimeout, ServerTimeout,
                    ConnectionLost, ServerShutdown, InvalidRegion, IncompatibleVersion, DroppedByServer,
                    BadServerMessage)

/// A sentence that a player may be shown.
std::string_view MessageOf(RefusalCode code);

/// The enumerator's name.
std::string_view NameOf(DisconnectCause cause);

}  // namespace zovu::relay
