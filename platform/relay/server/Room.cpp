/*
 * Keeps one room's players, its master, its properties and the places held for broken connections,
 * and tells every connected member what changes. Players come in through `Admit` or `Readmit`,
 * which both end in `Welcome`, and go through `Leave` or `Suspend`, which end in `Deactivate`.
 * Requests go from `Handle` to a `Serve` overload or to the match. `info_.Players` and `members_`
 * describe the same actors and must change together. Public methods that change the room hold a
 * `Rescheduling`, so that `DueAt` is right again when they return or throw.
 */
#include "platform/relay/server/Room.h"

#include <algorithm>

namespace zovu::relay {
namespace {

using namespace message;

/// Takes as long for a near miss as for a wild guess.
bool IsSameSecret(std::string_view secret, std::string_view guess) {
    // Each differing byte leaves a bit in `difference` that nothing clears: 'a' against 'c' gives
    // 0x61 ^ 0x63 = 2. The loop must not stop there, or its time would tell how much of the guess
    // was right.
    if (secret.size() != guess.size()) return false;
    int difference = 0;
    for (size_t i = 0; i < secret.size(); ++i) difference |= secret[i] ^ guess[i];
    return difference == 0;
}

/// False, and nothing changes, when the properties would grow past their limits.
bool TryMerge(Properties& properties, const Properties& changes) {
    // The limits apply to the merged result, so the merge is tried on a copy first.
    Properties merged = Merged(properties, changes);
    const bool fits = IsWithinLimits(merged);
    if (fits) properties = std::move(merged);
    return fits;
}

}  // namespace

// `emptySince_` starts unset, so a new room cannot expire before its first player has come and
// gone.
Room::Room(EnterRoomParams params, MatchSettings matches)
    : info_{std::move(params.RoomName), params.Access, std::move(params.CustomProperties)},
      playerTtl_(params.PlayerTtl),
      emptyRoomTtl_(params.EmptyRoomTtl),
      lobbyProperties_(std::move(params.LobbyProperties)),
      match_(matches) {}

std::optional<RefusalCode> Room::EntryRefusal() const {
    if (!info_.Access.IsOpen) return RefusalCode::RoomClosed;
    // Inactive players count too, since their places are kept. It must be `>=`, because the master
    // may lower `MaxPlayers` below the number of players, which puts nobody out: 5 players under a
    // limit of 4 are still a full room.
    if (std::ssize(info_.Players) >= info_.Access.MaxPlayers) return RefusalCode::RoomFull;
    return std::nullopt;
}

bool Room::Matches(const Properties& filter) const {
    // A wanted property must have the same value here and also be listed in `lobbyProperties_`.
    // One that is not listed never matches, while an empty filter is met by any room.
    const auto isMet = [this](const auto& wanted) {
        const auto found = info_.CustomProperties.find(wanted.first);
        return found != info_.CustomProperties.end() && found->second == wanted.second &&
               std::ranges::count(lobbyProperties_, wanted.first) > 0;
    };
    // An empty room waits for its own players: a stranger would restart the match that they mean to come back to.
    return info_.Access.IsVisible && !emptySince_ && !EntryRefusal() && std::ranges::all_of(filter, isMet);
}

// Does not ask `EntryRefusal`; the caller must have done so. Actor numbers count up from 1 and are
// not used again, which leaves 0 free to mean nobody.
Actor Room::Admit(const Peer& peer, PlayerInfo player, std::string rejoinToken) {
    const Rescheduling rescheduling(*this);
    player.ActorNumber = ++lastActor_;
    // The member must exist before `Welcome`, which looks it up with `at` and sends its token.
    members_[lastActor_].RejoinToken = std::move(rejoinToken);
    Welcome(info_.Players.emplace_back(std::move(player)), peer, lastActor_ == 1);
    return lastActor_;
}

std::variant<Actor, RefusalCode> Room::Readmit(const Peer& peer, PlayerInfo player, std::string_view rejoinToken) {
    const Rescheduling rescheduling(*this);
    // Neither a closed nor a full room turns the player away here, since its place was counted all
    // along.
    const auto place = std::ranges::find_if(info_.Players, [&](const PlayerInfo& each) {
        return each.UserId == player.UserId && IsTokenOf(each.ActorNumber, rejoinToken);
    });
    if (place == info_.Players.end()) return RefusalCode::NoInactivePlayer;
    if (!place->IsInactive) return RefusalCode::PlayerStillActive;
    place->IsInactive = false;
    place->Nickname = std::move(player.Nickname);
    // Properties that do not fit are dropped without a word, and the player comes back with its
    // former ones.
    TryMerge(place->CustomProperties, player.CustomProperties);
    Welcome(*place, peer, false);
    return place->ActorNumber;
}

bool Room::IsTokenOf(Actor actor, std::string_view rejoinToken) const {
    return IsSameSecret(members_.at(actor).RejoinToken, rejoinToken);
}

void Room::Leave(Actor actor, Time now) {
    const Rescheduling rescheduling(*this);
    // The member is erased before `Deactivate`, so that the leaver neither becomes the heir nor
    // gets the notice of its own leaving.
    match_.Forget(actor);
    members_.erase(actor);
    info_.RemovePlayer(actor);
    Deactivate(actor, false, now);
}

void Room::Suspend(Actor actor, Time now) {
    const Rescheduling rescheduling(*this);
    // Otherwise whoever joins and vanishes again and again would keep the room full.
    if (playerTtl_ == Time::zero() || !match_.HasSeated(actor)) {
        Leave(actor, now);
        return;
    }
    match_.Remove(actor);
    Member& member = members_.at(actor);
    // From here on `Broadcast` passes the member over, and the peer may be destroyed.
    member.Connection = nullptr;
    member.KeptUntil = now + playerTtl_;
    nextPlaceEnds_ = std::min(nextPlaceEnds_, member.KeptUntil);
    // Must come before `Deactivate`, which would otherwise find this player as the heir.
    info_.FindPlayer(actor)->IsInactive = true;
    Deactivate(actor, true, now);
}

void Room::Handle(Actor sender, const RoomRequest& request) {
    const Rescheduling rescheduling(*this);
    std::visit([&](const auto& each) { Serve(sender, each); }, request);
}

void Room::Handle(Actor sender, MatchRequest request, Time now) {
    const Rescheduling rescheduling(*this);
    // The sender must be active, because an inactive member's `Connection` is null.
    match_.Handle(sender, *members_.at(sender).Connection, std::move(request), now);
}

void Room::Update(Time now, TickCounts& counts) {
    const Rescheduling rescheduling(*this);
    match_.Update(now, counts);

    // The members are looked through only once the earliest kept place may have run out.
    if (now < nextPlaceEnds_) return;
    const auto overdue = std::ranges::find_if(
        members_, [now](const auto& each) { return !each.second.Connection && now >= each.second.KeptUntil; });
    // One player leaves per call, as `Leave` changes the map. Others that are overdue make the
    // room due again at once: with places kept until 10 and 12 and `now` at 15, the first goes,
    // `nextPlaceEnds_` becomes 12, and the next `Update` takes the second.
    if (overdue != members_.end()) Leave(overdue->first, now);
    nextPlaceEnds_ = Time::max();
    for (const auto& [actor, member] : members_) {
        if (!member.Connection) nextPlaceEnds_ = std::min(nextPlaceEnds_, member.KeptUntil);
    }
}

bool Room::HasExpired(Time now) const {
    // Kept places do not prolong this. A room empty since 100 with a time-to-live of 30 expires at
    // 130, even if a player's place was kept until 160.
    return emptySince_ && now >= *emptySince_ + emptyRoomTtl_;
}

Time Room::NextDue() const {
    return std::min({match_.DueAt(), nextPlaceEnds_, emptySince_ ? *emptySince_ + emptyRoomTtl_ : Time::max()});
}

void Room::Serve(Actor sender, const RaiseEvent& event) {
    // The exception 0 is no actor's number, so the event then reaches the sender as well.
    Broadcast(RoomEvent{event.Code, event.Content, sender}, event.IncludesSender ? 0 : sender);
}

void Room::Serve(Actor sender, const SetPlayerProperties& set) {
    // Only the sender fills its own properties, so going past the limits is its own doing and,
    // unlike with the room's properties, an error.
    if (!TryMerge(info_.FindPlayer(sender)->CustomProperties, set.Changes)) {
        throw ProtocolError("too many player properties");
    }
    Broadcast(PlayerPropertiesChanged{sender, set.Changes});
}

void Room::Serve(Actor sender, const SetRoomProperties& set) {
    // An honest sender may not have heard yet that the master changed, so another's request is ignored. A change that
    // does not fit is not the master's fault either, since the room may have been filled by a former master.
    if (sender == info_.Master && TryMerge(info_.CustomProperties, set.Changes)) {
        Broadcast(RoomChanged{info_.Access, set.Changes, sender});
    }
}

void Room::Serve(Actor sender, const SetRoomAccess& set) {
    if (sender == info_.Master) {
        RoomAccess& access = info_.Access;
        // The new value is complete before it is assigned, so each field that the request leaves
        // out keeps its old setting.
        access = {set.IsVisible.value_or(access.IsVisible), set.IsOpen.value_or(access.IsOpen),
                  set.MaxPlayers.value_or(access.MaxPlayers)};
        Broadcast(RoomChanged{access, {}, sender});
    }
}

void Room::Welcome(const PlayerInfo& player, const Peer& peer, bool wasCreated) {
    const Actor actor = player.ActorNumber;
    Member& member = members_.at(actor);
    member.Connection = &peer;
    emptySince_.reset();
    // Chosen before `RoomEntered` is sent, so that the newcomer's copy of the room already names
    // its master.
    if (info_.Master == 0) info_.Master = actor;
    peer.Send(RoomEntered{info_, actor, member.RejoinToken, wasCreated});
    Broadcast(PlayerEntered{player}, actor);
}

/// The master is replaced first, so that nobody sees a room whose master has left.
void Room::Deactivate(Actor actor, bool keepsPlace, Time now) {
    // An inactive player is never master, so when its kept place runs out later, `emptySince_` is
    // not set anew and the room's expiry is not put off.
    if (info_.Master == actor) {
        const auto heir = std::ranges::find(info_.Players, false, &PlayerInfo::IsInactive);
        if (heir != info_.Players.end()) {
            info_.Master = heir->ActorNumber;
            Broadcast(MasterChanged{info_.Master});
        } else {
            info_.Master = 0;
            emptySince_ = now;
        }
    }
    Broadcast(PlayerLeft{actor, keepsPlace});
}

void Room::Broadcast(const RoomNotice& notice, Actor except) const {
    // Encoded once, and the same bytes go to every receiver.
    const Bytes encoded = Encode(ServerMessage(notice));
    for (const auto& [actor, member] : members_) {
        if (member.Connection && actor != except) member.Connection->SendEncoded(encoded);
    }
}

}  // namespace zovu::relay
