#pragma once

#include <compare>

#include "platform/relay/server/Room.h"

namespace zovu::relay {

/// Players meet only when all of this is equal.
struct Lobby {
    std::string AppId;
    std::string AppVersion;
    std::string RegionCode;

    auto operator<=>(const Lobby&) const = default;
};

struct Placement {
    Room* Where = nullptr;
    Actor As = 0;
};

/// 128 unguessable bits as hexadecimal text.
std::string NewRandomId();

/// All rooms of a relay, and the matchmaking among them.
class RoomDirectory {
public:
    RoomDirectory(size_t maxRooms, MatchSettings matches) : maxRooms_(maxRooms), matches_(matches) {}

    /// Puts the player into the room that the request asks for. A room lives while it has an active player.
    std::variant<Placement, RefusalCode> Enter(const Lobby& lobby, const Peer& peer, const PlayerInfo& player,
                                               const EntryRequest& request);

    void Update(Time now, TickCounts& counts);
    size_t RoomCount() const { return rooms_.size(); }

private:
    using Choice = std::variant<Room*, RefusalCode>;

    Choice Choose(const Lobby& lobby, const EntryRequest& request);
    Choice Create(const Lobby& lobby, EnterRoomParams params);
    Choice Find(const Lobby& lobby, const std::string& name);
    Room* FullestMatch(const Lobby& lobby, const Properties& filter);

    using Rooms = std::map<std::pair<Lobby, std::string>, Room>;

    size_t maxRooms_;
    MatchSettings matches_;
    Rooms rooms_;
    /// The same rooms in the same order, to be gone through every millisecond without following the tree.
    std::vector<Rooms::iterator> schedule_;
};

}  // namespace zovu::relay
