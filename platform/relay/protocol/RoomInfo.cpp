/*
 * Counts, finds and removes the players of a room by linear search through its short list.
 */
#include "platform/relay/protocol/RoomInfo.h"

#include <algorithm>
#include <utility>

namespace zovu::relay {

int RoomInfo::PlayerCount() const {
    return static_cast<int>(std::ranges::count(Players, false, &PlayerInfo::IsInactive));
}

const PlayerInfo* RoomInfo::FindPlayer(Actor actor) const {
    const auto found = std::ranges::find(Players, actor, &PlayerInfo::ActorNumber);
    return found == Players.end() ? nullptr : &*found;
}

PlayerInfo* RoomInfo::FindPlayer(Actor actor) {
    // The cast is sound because this overload runs only on a non-const room. The pointer lasts
    // until `Players` is next changed.
    return const_cast<PlayerInfo*>(std::as_const(*this).FindPlayer(actor));
}

void RoomInfo::RemovePlayer(Actor actor) {
    std::erase_if(Players, [actor](const PlayerInfo& player) { return player.ActorNumber == actor; });
}

}  // namespace zovu::relay
