#pragma once

#include <deque>
#include <unordered_map>

#include "platform/relay/server/RateLimit.h"
#include "platform/relay/server/RoomDirectory.h"

namespace zovu::relay {

struct RelaySettings {
    /// What the name-server role lists. A client that names no region gets the first one served here.
    std::vector<Region> Regions = {{.Code = "eu"}};
    size_t MaxRooms = 1024;
    MatchSettings Matches;
    /// Also the time in which a connection must log in.
    ListenLimits Connections;
    std::function<void(const std::string&)> Log = [](const std::string&) {};
};

/// The relay's rules over any transports and any clock: name server, matchmaking, rooms and their matches.
/// A client that breaks the protocol or floods is dropped with a reason, and nobody else notices more than its leaving.
class RelayServer {
public:
    RelayServer(RelaySettings settings, Clock clock);

    /// Tells every client that the relay is stopping.
    ~RelayServer();

    void AddListener(std::unique_ptr<Transport> listener);

    /// Serves what has arrived and closes the ticks that are due. To be called every millisecond or two.
    void Update();

    size_t ClientCount() const { return clients_.size(); }
    size_t RoomCount() const { return rooms_.RoomCount(); }
    TickCounts Ticks() const { return tickCounts_; }

private:
    using ClientKey = std::pair<const Transport*, ConnectionId>;

    struct KeyHash {
        size_t operator()(const ClientKey& key) const {
            return std::hash<const Transport*>()(key.first) ^ std::hash<ConnectionId>()(key.second);
        }
    };

    /// What every message reads comes first, so that it shares few lines of the cache.
    struct Client {
        Peer Connection;
        ClientKey Key;
        RateLimit Messages{400, 4000};
        RateLimit Traffic{256 * 1024, 8 * kMaxMessageBytes};
        Placement Place;
        bool HasGreeted = false;
        bool IsGone = false;  ///< Erased once the current event is handled.
        std::optional<Lobby> LoggedInTo;
        RateLimit MatchEntries{0.5, 8};  ///< Each costs other peers a frame.
        /// Bytes that the relay passes on to every other player, so that one sender cannot swamp them all.
        RateLimit Shared{32 * 1024, 128 * 1024};
        PlayerInfo Player;
    };

    void Handle(Transport& listener, const PolledEvent& event);
    void Receive(Client& client, ByteView bytes);
    void Serve(Client& client, message::Greeting greeting);
    void Serve(Client& client, message::ListRegions);
    void Serve(Client& client, message::Login login);
    void Serve(Client& client, message::Ping ping);
    void Serve(Client& client, message::Quit);
    void Serve(Client& client, const EntryRequest& request);
    void Serve(Client& client, message::LeaveRoom);
    void Serve(Client& client, const RoomRequest& request);
    void Serve(Client& client, MatchRequest request);

    void SendHeldPongs();
    void DropSilentClients();
    void DropAbandonedConnection(std::string_view rejoinToken);
    void Drop(Client& client, DisconnectCause cause, std::string reason);
    void LeaveRoom(Client& client);
    void Lose(Client& client);

    RelaySettings settings_;
    Clock clock_;
    Time startedAt_;
    Time now_{};  ///< Since the start. This is the relay's clock that clients see.
    Time nextSilenceCheck_{};
    std::vector<std::unique_ptr<Transport>> listeners_;
    /// Looked up for every message, so the table's entries are small. Where several are dropped at once, that goes in
    /// the order of their keys.
    std::unordered_map<ClientKey, std::unique_ptr<Client>, KeyHash> clients_;
    std::deque<std::pair<Time, ClientKey>> heldPongs_;  ///< When each is due, in that order.
    RoomDirectory rooms_;
    TickCounts tickCounts_;
};

}  // namespace zovu::relay
