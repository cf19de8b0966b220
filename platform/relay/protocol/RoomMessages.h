#pragma once

#include <optional>

#include "platform/relay/protocol/RoomInfo.h"

namespace zovu::relay {

enum class Receivers : uint8_t { Others, All };

struct RoomEvent {
    uint8_t Code = 0;
    PropertyValue Content;
    Actor Sender = 0;  ///< Stamped by the relay.
};

namespace message {

struct RaiseEvent {
    uint8_t Code = 0;
    PropertyValue Content;
    bool IncludesSender = false;
};

struct SetPlayerProperties {
    Properties Changes;
};

/// Heeded only from the master.
struct SetRoomProperties {
    Properties Changes;
};

/// Heeded only from the master.
struct SetRoomAccess {
    std::optional<bool> IsVisible;
    std::optional<bool> IsOpen;
    std::optional<int32_t> MaxPlayers;
};

struct PlayerEntered {
    PlayerInfo Player;
};

struct PlayerLeft {
    Actor Player = 0;
    bool KeepsPlace = false;
};

struct PlayerPropertiesChanged {
    Actor Player = 0;
    Properties Changes;
};

struct RoomChanged {
    RoomAccess Access;
    Properties Changes;
    Actor Sender = 0;  ///< Stamped by the relay.
};

struct MasterChanged {
    Actor Master = 0;
};

}  // namespace message

/// What a player asks of the room that it is in.
using RoomRequest =
    std::variant<message::RaiseEvent, message::SetPlayerProperties, message::SetRoomProperties, message::SetRoomAccess>;

/// What a room tells its players.
using RoomNotice = std::variant<RoomEvent, message::PlayerEntered, message::PlayerLeft,
                                message::PlayerPropertiesChanged, message::RoomChanged, message::MasterChanged>;

}  // namespace zovu::relay
