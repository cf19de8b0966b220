#pragma once

#include "platform/relay/server/Match.h"

namespace zovu::relay {

/// A room's players, properties and events, and its match.
class Room {
public:
    Room(EnterRoomParams params, MatchSettings matches);

    const RoomInfo& Info() const { return info_; }

    /// Why a new player cannot come in, if so.
    std::optional<RefusalCode> EntryRefusal() const;

    /// Whether random matchmaking with this filter may pick the room.
    bool Matches(const Properties& filter) const;

    /// Lets a new player in and gives it an actor number. The peer must stay alive until `Leave` or `Suspend`.
    Actor Admit(const Peer& peer, PlayerInfo player, std::string rejoinToken);

    /// Gives an inactive player its place back, if the token is the one that it was given.
    std::variant<Actor, RefusalCode> Readmit(const Peer& peer, PlayerInfo player, std::string_view rejoinToken);

    bool IsTokenOf(Actor actor, std::string_view rejoinToken) const;

    void Leave(Actor actor, Time now);

    /// The player's connection broke: if it has been seated in the match, it keeps its place for the room's player
    /// time-to-live.
    void Suspend(Actor actor, Time now);

    /// These throw `ProtocolError` on a request that no honest client makes.
    void Handle(Actor sender, const RoomRequest& request);
    void Handle(Actor sender, MatchRequest request, Time now);

    void Update(Time now, TickCounts& counts);
    bool HasExpired(Time now) const;

    /// Until this time `Update` has nothing to do, unless the room is asked something first.
    Time DueAt() const { return dueAt_; }

    Tick InputsReceivedUpTo(Actor actor) const { return match_.InputsReceivedUpTo(actor); }

private:
    /// Keeps `dueAt_` true after a change, also one that throws.
    class Rescheduling {
    public:
        explicit Rescheduling(Room& room) : room_(room) {}
        ~Rescheduling() { room_.dueAt_ = room_.NextDue(); }
        Rescheduling(const Rescheduling&) = delete;
        Rescheduling& operator=(const Rescheduling&) = delete;

    private:
        Room& room_;
    };

    struct Member {
        const Peer* Connection = nullptr;  ///< Null while the player is inactive.
        std::string RejoinToken;
        Time KeptUntil{};
    };

    void Serve(Actor sender, const message::RaiseEvent& event);
    void Serve(Actor sender, const message::SetPlayerProperties& set);
    void Serve(Actor sender, const message::SetRoomProperties& set);
    void Serve(Actor sender, const message::SetRoomAccess& set);

    void Welcome(const PlayerInfo& player, const Peer& peer, bool wasCreated);
    void Deactivate(Actor actor, bool keepsPlace, Time now);
    void Broadcast(const RoomNotice& notice, Actor except = 0) const;
    Time NextDue() const;

    /// First, so that looking whether a room is due costs one line of the cache.
    Time dueAt_ = Time::min();
    RoomInfo info_;
    Time playerTtl_;
    Time emptyRoomTtl_;
    std::vector<std::string> lobbyProperties_;
    boost::container::flat_map<Actor, Member> members_;
    Time nextPlaceEnds_ = Time::max();  ///< No inactive member's kept place runs out before this.
    Actor lastActor_ = 0;
    std::optional<Time> emptySince_;
    Match match_;
};

}  // namespace zovu::relay
