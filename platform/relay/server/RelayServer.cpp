/*
 * Drives the relay's clients from connection to goodbye. Update polls the listeners, hands their
 * events to Handle, then drops the silent, advances the rooms and flushes what was sent. A message
 * passes through Receive, which charges it against the client's rate limits, decodes it and picks
 * a Serve overload by its type; a ProtocolError thrown on the way costs the client its place and
 * its connection. A client's Place links it to its room: LeaveRoom gives the place up, while Lose
 * only suspends it. Time is counted from the server's start and held in now_, which must be set
 * before anything is served.
 */
#include "platform/relay/server/RelayServer.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace zovu::relay {
namespace {

using namespace message;

constexpr Time kSilenceCheckInterval = std::chrono::milliseconds(100);

/// In a room a client pings ten times in this time.
constexpr Time kAbandonedAfter = std::chrono::seconds(1);

/// A pong waits this long for the ticks that a match sends its peers every few ticks, to go in their datagram. Its
/// sender measures the round trip that much longer, but the way there, which sets the lead, exactly.
constexpr Time kPongPatience = std::chrono::milliseconds(60);

/// Room requests, and the commands and join data that land in a tick, reach everyone in the room.
bool IsPassedOn(const ClientMessage& message) {
    const auto* request = std::get_if<MatchRequest>(&message);
    // A Submit counts, but other match requests, such as Inputs or Ready, do not, and neither do
    // pings or logins.
    return std::holds_alternative<RoomRequest>(message) || (request && std::holds_alternative<Submit>(*request));
}

}  // namespace

// Members are initialised in the order of their declaration, so clock_ must be declared before
// startedAt_, and settings_ before rooms_.
RelayServer::RelayServer(RelaySettings settings, Clock clock)
    : settings_(std::move(settings)),
      clock_(std::move(clock)),
      startedAt_(clock_()),
      rooms_(settings_.MaxRooms, settings_.Matches) {}

RelayServer::~RelayServer() {
    for (const auto& [key, client] : clients_) {
        client->Connection.Send(Goodbye{DisconnectCause::ServerShutdown, "the relay is stopping"});
    }
}

void RelayServer::AddListener(std::unique_ptr<Transport> listener) {
    listeners_.push_back(std::move(listener));
}

void RelayServer::Update() {
    for (const auto& listener : listeners_) {
        const auto events = listener->PollInPlace();
        // Read after the poll, so that the events are not served with the time of the previous
        // update.
        now_ = clock_() - startedAt_;
        for (const PolledEvent& event : events) Handle(*listener, event);
    }
    now_ = clock_() - startedAt_;
    // Comes after the events, so that a logged-in client whose message was still waiting counts as
    // heard.
    DropSilentClients();
    rooms_.Update(now_, tickCounts_);
    // Comes after the rooms, whose ticks may already have taken a held pong along; what is left
    // and due goes out alone.
    SendHeldPongs();
    for (const auto& listener : listeners_) listener->Flush();
}

void RelayServer::Handle(Transport& listener, const PolledEvent& event) {
    const ClientKey key(&listener, event.Connection);
    if (event.What == TransportEvent::Kind::Opened) {
        // The client lives on the heap because rooms are given its Connection and a match keeps a
        // pointer to it, so its address must not change when the map does.
        clients_.emplace(
            key, std::make_unique<Client>(Client{.Connection = {listener, event.Connection, now_}, .Key = key}));
        return;
    }
    const auto found = clients_.find(key);
    // The client may have been erased already, for silence or in favour of a new connection.
    if (found == clients_.end()) return;

    Client& client = *found->second;
    if (event.What == TransportEvent::Kind::Closed) {
        Lose(client);
    } else if (event.What == TransportEvent::Kind::Oversized) {
        // Empties Place first, so that Lose, called by Drop, finds no room in which to suspend the
        // player.
        LeaveRoom(client);
        Drop(client, DisconnectCause::DroppedByServer, "oversized message");
    } else {
        try {
            Receive(client, event.Message);
        } catch (const ProtocolError& error) {
            LeaveRoom(client);  // No place is kept for a peer that breaks the rules.
            Drop(client, DisconnectCause::DroppedByServer, error.what());
        }
    }
    // Erased only here, since the Serve methods still use the client after marking it as gone.
    if (client.IsGone) clients_.erase(found);
}

void RelayServer::Receive(Client& client, ByteView bytes) {
    // Charged before decoding, so that a flood costs little work. The size is not charged if the
    // message count is already overspent.
    if (!client.Messages.Spend(1, now_) || !client.Traffic.Spend(static_cast<double>(bytes.size()), now_)) {
        throw ProtocolError("flooding");
    }
    ClientMessage message = DecodeClientMessage(bytes);
    if (!IsWithinLimits(message)) throw ProtocolError("oversized message");
    if (IsPassedOn(message) && !client.Shared.Spend(static_cast<double>(bytes.size()), now_)) {
        throw ProtocolError("flooding the room");
    }
    // Equal in both bad cases: a second greeting (true and true) and a first message that is
    // something else (false and false).
    if (client.HasGreeted == std::holds_alternative<Greeting>(message)) {
        throw ProtocolError("a connection starts with one greeting");
    }

    // Only a login stops the countdown, so that nobody can hold a connection without one.
    if (client.LoggedInTo) client.Connection.Hear(now_);
    std::visit([&](auto& each) { Serve(client, std::move(each)); }, message);
}

void RelayServer::Serve(Client& client, Greeting greeting) {
    client.HasGreeted = true;
    if (greeting.ProtocolVersion != kProtocolVersion) {
        Drop(client, DisconnectCause::IncompatibleVersion,
             fmt::format("the relay speaks version {}", kProtocolVersion));
    }
}

void RelayServer::Serve(Client& client, ListRegions) {
    client.Connection.Send(RegionList{settings_.Regions});
}

void RelayServer::Serve(Client& client, Login login) {
    if (client.LoggedInTo) throw ProtocolError("logged in twice");
    // Takes the first region without a host of its own that matches the code; a login without a
    // code accepts the first such region.
    const auto region = std::ranges::find_if(settings_.Regions, [&](const Region& each) {
        return each.Host.empty() && (login.RegionCode.empty() || login.RegionCode == each.Code);
    });
    if (region == settings_.Regions.end()) {
        Drop(client, DisconnectCause::InvalidRegion, "the region is not served here");
        return;
    }
    client.LoggedInTo = {std::move(login.AppId), std::move(login.AppVersion), region->Code};
    // Receive skipped this for the login itself, as LoggedInTo was not yet set; without it,
    // silence would count from the opening of the connection.
    client.Connection.Hear(now_);
    client.Player = {.UserId = login.UserId.empty() ? NewRandomId() : std::move(login.UserId),
                     .Nickname = std::move(login.Nickname),
                     .CustomProperties = std::move(login.PlayerProperties)};
    client.Connection.Send(Welcome{client.Player.UserId});
}

void RelayServer::Serve(Client& client, Ping ping) {
    const auto [room, actor] = client.Place;
    client.Connection.Hold(Pong{ping.SentAt, now_, room ? room->InputsReceivedUpTo(actor) : 0});
    // Queued by key, not by pointer, as the client may be gone when the pong falls due.
    heldPongs_.emplace_back(now_ + kPongPatience, client.Key);
}

void RelayServer::SendHeldPongs() {
    // The wait is the same for all, so the front is due first. An entry releases whatever is held
    // by then: if ticks took the pong of a ping at 0 ms, and another ping came at 50 ms, the
    // second pong leaves at 60 ms, not 110.
    for (; !heldPongs_.empty() && heldPongs_.front().first <= now_; heldPongs_.pop_front()) {
        if (const auto found = clients_.find(heldPongs_.front().second); found != clients_.end()) {
            found->second->Connection.SendHeld();
        }
    }
}

void RelayServer::Serve(Client& client, Quit) {
    LeaveRoom(client);
    client.Connection.Close();
    client.IsGone = true;
}

void RelayServer::Serve(Client& client, const EntryRequest& request) {
    if (!client.LoggedInTo || client.Place.Where) {
        throw ProtocolError("asked for a room before login or from inside one");
    }
    // Must precede Enter, so that the old place is suspended before the player asks for it back.
    // The sender has no place itself, so it cannot be the one dropped.
    if (const auto* rejoin = std::get_if<RejoinRoom>(&request)) DropAbandonedConnection(rejoin->Token);

    const auto outcome = rooms_.Enter(*client.LoggedInTo, client.Connection, client.Player, request);
    if (const auto* refusal = std::get_if<RefusalCode>(&outcome)) {
        client.Connection.Send(EntryRefused{*refusal});
    } else {
        client.Place = std::get<Placement>(outcome);
    }
}

void RelayServer::Serve(Client& client, message::LeaveRoom) {
    LeaveRoom(client);
    client.Connection.Send(RoomLeft{});
}

void RelayServer::Serve(Client& client, const RoomRequest& request) {
    // A player's properties go with it from room to room.
    const auto* set = std::get_if<SetPlayerProperties>(&request);
    if (set) {
        client.Player.CustomProperties = Merged(std::move(client.Player.CustomProperties), set->Changes);
        // Checks the merged set, since changes that are small one by one can add up.
        if (!IsWithinLimits(client.Player.CustomProperties)) throw ProtocolError("too many player properties");
    }
    // Properties set outside a room are just kept for the next one.
    if (client.Place.Where) {
        client.Place.Where->Handle(client.Place.As, request);
    } else if (!set) {
        throw ProtocolError("a room request from outside a room");
    }
}

void RelayServer::Serve(Client& client, MatchRequest request) {
    if (std::holds_alternative<EnterMatch>(request) && !client.MatchEntries.Spend(1, now_)) {
        throw ProtocolError("entering the match again and again");
    }
    // Unreliable inputs may arrive after their sender has left.
    if (client.Place.Where) client.Place.Where->Handle(client.Place.As, std::move(request), now_);
}

void RelayServer::DropSilentClients() {
    if (now_ < nextSilenceCheck_) return;
    nextSilenceCheck_ = now_ + kSilenceCheckInterval;
    const auto hasNoLogin = [this](const Client& client) {
        return !client.LoggedInTo && now_ - client.Connection.HeardAt() >= settings_.Connections.HandshakeTimeout;
    };
    // Collected first, because erasing inside the loop would disturb it, and sorted so that the
    // order of drops does not depend on that of the map.
    std::vector<Client*> silent;
    for (const auto& [key, client] : clients_) {
        if (hasNoLogin(*client) || now_ - client->Connection.HeardAt() >= kSilenceTimeout) {
            silent.push_back(client.get());
        }
    }
    std::ranges::sort(silent, {}, &Client::Key);
    for (Client* client : silent) {
        Drop(*client, DisconnectCause::ServerTimeout, hasNoLogin(*client) ? "no login in time" : "silent for too long");
    }
    // The key is copied because it lies inside the client that the erasure destroys.
    for (const Client* client : silent) clients_.erase(ClientKey(client->Key));
}

/// A player who comes back on a new connection need not wait for its dead one to time out.
void RelayServer::DropAbandonedConnection(std::string_view rejoinToken) {
    Client* abandoned = nullptr;
    for (const auto& [key, client] : clients_) {
        const auto [room, actor] = client->Place;
        const bool isAbandoned =
            room && now_ - client->Connection.HeardAt() >= kAbandonedAfter && room->IsTokenOf(actor, rejoinToken);
        // Among several matches the lowest key wins, whatever the map's order. A connection heard
        // from within the last second is left alone even if the token fits.
        if (isAbandoned && (!abandoned || key < abandoned->Key)) abandoned = client.get();
    }
    if (abandoned) {
        Drop(*abandoned, DisconnectCause::ServerTimeout, "replaced by a new connection");
        clients_.erase(ClientKey(abandoned->Key));
    }
}

void RelayServer::Drop(Client& client, DisconnectCause cause, std::string reason) {
    // The user id is the client's own text, so it is logged quoted and escaped.
    settings_.Log(fmt::format("[RelayServer] Dropped user {:?}: {}", client.Player.UserId, reason));
    // The goodbye must go before Close, and the log line before both, since the reason is moved
    // away here.
    client.Connection.Send(Goodbye{cause, std::move(reason)});
    client.Connection.Close();
    Lose(client);
}

void RelayServer::LeaveRoom(Client& client) {
    // Place is emptied before the room is told, so a second call, or a later Lose, does nothing to
    // the room.
    if (const auto [room, actor] = std::exchange(client.Place, {}); room) room->Leave(actor, now_);
}

void RelayServer::Lose(Client& client) {
    if (const auto [room, actor] = std::exchange(client.Place, {}); room) room->Suspend(actor, now_);
    client.IsGone = true;
}

}  // namespace zovu::relay
