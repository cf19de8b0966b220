/*
 * Finds or creates the room that an entry request asks for, puts the player in, and updates the
 * rooms that are due. `Enter` lets `Choose` pick a room or a refusal, then calls `Admit` or
 * `Readmit` on it. `rooms_` owns the rooms and `schedule_` holds iterators to them in the same
 * order, so a room must be added to or removed from both. A map's elements stay where they are, so
 * a `Room*` handed out holds until `Update` erases that room.
 */
#include "platform/relay/server/RoomDirectory.h"

#include <algorithm>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

namespace zovu::relay {

using namespace message;

std::string NewRandomId() {
    std::array<uint64_t, 2> bits;
    if (getentropy(bits.data(), sizeof bits) != 0)
        throw std::system_error(errno, std::generic_category(), "getentropy");
    // Padded with zeros, so that the text always has 32 digits: the values 1 and 255 give fifteen
    // zeros and "1", then fourteen zeros and "ff".
    return fmt::format("{:016x}{:016x}", bits[0], bits[1]);
}

std::variant<Placement, RefusalCode> RoomDirectory::Enter(const Lobby& lobby, const Peer& peer,
                                                          const PlayerInfo& player, const EntryRequest& request) {
    const Choice choice = Choose(lobby, request);
    if (const auto* refusal = std::get_if<RefusalCode>(&choice)) return *refusal;
    Room* room = std::get<Room*>(choice);

    const auto* rejoin = std::get_if<RejoinRoom>(&request);
    // Each new player gets a token of its own, which `Readmit` later compares.
    if (!rejoin) return Placement{room, room->Admit(peer, player, NewRandomId())};
    const auto outcome = room->Readmit(peer, player, rejoin->Token);
    if (const auto* refusal = std::get_if<RefusalCode>(&outcome)) return *refusal;
    return Placement{room, std::get<Actor>(outcome)};
}

void RoomDirectory::Update(Time now, TickCounts& counts) {
    // In a given millisecond most rooms have nothing to do, and rooms share nothing, so only those that are due are
    // updated and looked at for their expiry.
    std::erase_if(schedule_, [&](const Rooms::iterator& entry) {
        Room& room = entry->second;
        if (now < room.DueAt()) return false;
        room.Update(now, counts);
        if (!room.HasExpired(now)) return false;
        // Destroys the room and makes `entry` invalid, so it must leave the schedule too, by
        // returning true. Iterators to other rooms are not affected.
        rooms_.erase(entry);
        return true;
    });
}

RoomDirectory::Choice RoomDirectory::Choose(const Lobby& lobby, const EntryRequest& request) {
    if (const auto* create = std::get_if<CreateRoom>(&request)) return Create(lobby, create->Params);
    // `EntryRefusal` is not asked for a rejoining player; `Readmit` decides.
    if (const auto* rejoin = std::get_if<RejoinRoom>(&request)) return Find(lobby, rejoin->RoomName);
    if (const auto* join = std::get_if<JoinRoom>(&request)) {
        const Choice choice = Find(lobby, join->RoomName);
        const auto* room = std::get_if<Room*>(&choice);
        const auto refusal = room ? (*room)->EntryRefusal() : std::nullopt;
        return refusal ? *refusal : choice;
    }
    const auto& random = std::get<JoinRandomRoom>(request);
    // `Matches` has already left out rooms that would refuse the player.
    if (Room* room = FullestMatch(lobby, random.Filter)) return room;
    return random.OrCreate ? Create(lobby, *random.OrCreate) : RefusalCode::NoMatchingRoom;
}

RoomDirectory::Choice RoomDirectory::Create(const Lobby& lobby, EnterRoomParams params) {
    // The limit is for all lobbies together.
    if (rooms_.size() >= maxRooms_) return RefusalCode::TooManyRooms;
    if (params.RoomName.empty()) {
        constexpr size_t kNameLength = 12;
        params.RoomName = NewRandomId().substr(0, kNameLength);
    }
    // If the name is taken in this lobby, nothing is inserted and the existing room stays as it
    // is.
    const auto [entry, isNew] = rooms_.try_emplace({lobby, params.RoomName}, params, matches_);
    if (!isNew) return RefusalCode::RoomNameTaken;
    // A binary search for the new key's position keeps the schedule in the map's order.
    const auto place =
        std::ranges::lower_bound(schedule_, entry->first, rooms_.key_comp(),
                                 [](const Rooms::iterator& each) -> const Rooms::key_type& { return each->first; });
    schedule_.insert(place, entry);
    return &entry->second;
}

RoomDirectory::Choice RoomDirectory::Find(const Lobby& lobby, const std::string& name) {
    const auto found = rooms_.find({lobby, name});
    return found != rooms_.end() ? Choice(&found->second) : RefusalCode::RoomNotFound;
}

/// Filling one room before the next gives players company sooner.
Room* RoomDirectory::FullestMatch(const Lobby& lobby, const Properties& filter) {
    Room* best = nullptr;
    // Keys sort by lobby first, so a lobby's rooms lie side by side and the walk can stop at the
    // first room of another.
    for (auto entry = rooms_.lower_bound({lobby, ""}); entry != rooms_.end() && entry->first.first == lobby; ++entry) {
        Room& room = entry->second;
        // On a tie the earlier room stays: of counts 3, 5 and 5 the second is chosen.
        if (room.Matches(filter) && (!best || room.Info().PlayerCount() > best->Info().PlayerCount())) best = &room;
    }
    return best;
}

}  // namespace zovu::relay
