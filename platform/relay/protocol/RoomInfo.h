#pragma once

#include <string>

#include "platform/relay/protocol/Limits.h"
#include "platform/relay/protocol/Properties.h"

namespace zovu::relay {

/// Who may come into a room.
struct RoomAccess {
    bool IsVisible = true;  ///< Random matchmaking considers the room.
    bool IsOpen = true;     ///< New players may join. Inactive ones may always come back.
    int32_t MaxPlayers = kMaxRoomPlayers;
};

/// What a room is created with.
struct EnterRoomParams {
    std::string RoomName;  ///< Empty lets the relay choose one.
    RoomAccess Access;
    Time PlayerTtl{};     ///< How long a player whose connection broke keeps a place.
    Time EmptyRoomTtl{};  ///< How long the room outlives its last active player.
    Properties CustomProperties;
    std::vector<std::string> LobbyProperties;  ///< The keys that a matchmaking filter can see.
};

struct PlayerInfo {
    Actor ActorNumber = 0;
    std::string UserId;
    std::string Nickname;
    Properties CustomProperties;
    bool IsInactive = false;
};

/// A room as all its players see it.
struct RoomInfo {
    std::string Name;
    RoomAccess Access;
    Properties CustomProperties;
    Actor Master = 0;
    std::vector<PlayerInfo> Players;  ///< In order of actor number, inactive ones included.

    /// The number of active players.
    int PlayerCount() const;

    const PlayerInfo* FindPlayer(Actor actor) const;
    PlayerInfo* FindPlayer(Actor actor);
    void RemovePlayer(Actor actor);
};

}  // namespace zovu::relay
