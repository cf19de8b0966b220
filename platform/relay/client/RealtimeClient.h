#pragma once

#include <thread>

#include "platform/relay/client/AppSettings.h"
#include "platform/relay/client/RealtimeCallbacks.h"
#include "platform/relay/client/RelayLink.h"

namespace zovu::relay {

/// A player's connection to the relay, and its view of the room that it is in.
///
/// Every operation is accepted or refused at once, and its result reaches the callback targets only inside `Service`.
/// A client that is owned by a `shared_ptr` may be released from one of its own callbacks.
class RealtimeClient : public std::enable_shared_from_this<RealtimeClient> {
public:
    explicit RealtimeClient(Dialer dialer = DialNetwork, Clock clock = SteadyTime);

    /// Leaves like `Disconnect`, without a callback.
    ~RealtimeClient();

    void AddCallbackTarget(RealtimeCallbacks& target) { targets_.Add(target); }
    void RemoveCallbackTarget(RealtimeCallbacks& target) { targets_.Remove(target); }

    /// Sends, receives and delivers the callbacks. To be called on every frame.
    void Service();

    /// Refused while connected or disconnecting, and for settings that name no server or cannot be sent. On a client
    /// that is still connecting it abandons that attempt without a callback.
    bool ConnectUsingSettings(const AppSettings& settings, std::string nickname);

    /// Connects again with the last settings, to the same region. Refused if the client never was connected.
    bool ReconnectToMaster();

    /// The same, and then rejoins the last room in place of `OnConnectedToMaster`.
    bool ReconnectAndRejoin();

    /// Gives up the player's place in its room too. Does nothing on a disconnected client.
    void Disconnect();

    /// These are refused unless the client is connected and neither in a room nor entering one.
    bool CreateRoom(EnterRoomParams params);
    bool JoinRoom(std::string roomName);
    bool RejoinRoom(std::string roomName);
    bool JoinRandomRoom(Properties filter);
    bool JoinRandomOrCreateRoom(Properties filter, EnterRoomParams params);

    /// These are refused outside a room.
    bool LeaveRoom();
    bool RaiseEvent(uint8_t code, PropertyValue content, Receivers receivers);

    /// These are refused for all but the master. A change shows in `CurrentRoom` when the relay has confirmed it, and
    /// only the master's changes ever do.
    bool SetRoomProperties(Properties changes);
    bool SetRoomVisible(bool isVisible) { return SetRoomAccess({.IsVisible = isVisible}); }
    bool SetRoomOpen(bool isOpen) { return SetRoomAccess({.IsOpen = isOpen}); }
    bool SetMaxPlayers(int maxPlayers) { return SetRoomAccess({.MaxPlayers = maxPlayers}); }

    /// Works in every state, and shows in `LocalPlayer` at once. Refused when the properties would be too large.
    bool SetPlayerProperties(Properties changes);

    /// For the networked session. Refused outside a room.
    bool SendToMatch(MatchRequest request, Delivery delivery = Delivery::Reliable);

    /// Sends what is queued now instead of in the next `Service`.
    void Flush() { link_.Flush(true); }

    /// From now on a thread keeps the connection alive whenever `Service` is not being called, for up to two minutes
    /// at a time. It needs a dialer and a clock that serve several threads.
    void StartKeepAlive();
    void StopKeepAlive() { keepAlive_ = {}; }

    ClientState State() const { return state_; }
    bool IsConnected() const {
        return state_ >= ClientState::ConnectedToMasterServer && state_ <= ClientState::Leaving;
    }
    bool InRoom() const { return state_ == ClientState::Joined; }
    bool IsMasterClient() const { return InRoom() && room_->Master == localPlayer_.ActorNumber; }

    /// Null outside a room.
    const RoomInfo* CurrentRoom() const { return InRoom() ? &*room_ : nullptr; }
    const PlayerInfo& LocalPlayer() const { return localPlayer_; }

    /// Why the last connection ended; already set in the state `Disconnecting`.
    DisconnectCause DisconnectedCause() const { return cause_; }

    /// The relay's own words, when it was the relay that ended the connection.
    const std::string& DisconnectReason() const { return reason_; }

    /// Empty on a direct connection.
    const std::string& CloudRegion() const { return region_; }
    const std::string& AppVersion() const { return settings_.AppVersion; }
    std::string MasterServerAddress() const { return dial_.Server.ToString(); }
    TransportProtocol Protocol() const { return link_.Protocol(); }

    /// Made by the relay unless it is set before connecting. Other players see it.
    const std::string& UserId() const { return localPlayer_.UserId; }
    void SetUserId(std::string userId) { localPlayer_.UserId = std::move(userId); }

    /// The secret that proves the player's place in its last room. It must never be logged or shown.
    const std::string& RejoinToken() const { return rejoinToken_; }
    void SetRejoinToken(std::string token) { rejoinToken_ = std::move(token); }

    /// The longest time between pings. In a room they are more frequent, since they time the inputs.
    void SetPingInterval(Time interval);
    Time PingInterval() const { return pingInterval_; }

    /// Holds from the next connect.
    void SetSentCountAllowance(int count) { dial_.SentCountAllowance = count; }

    Time RoundTripTime() const { return link_.RoundTrip(); }
    Tick InputsAcknowledged() const { return link_.InputsAcknowledged(); }

    /// How long ago the relay was last heard.
    Time SilentFor() const { return link_.SilentFor(); }

    Time Now() const { return clock_(); }

    /// The relay's time by which a message sent now will most likely have arrived; none until a ping is answered.
    std::optional<Time> ExpectedArrival() const;

private:
    bool Connect(const AppSettings& settings, bool thenRejoin);
    message::Login LoginMessage(const AppSettings& settings) const;
    void LogIn();
    bool Enter(EntryRequest request);
    bool SetRoomAccess(message::SetRoomAccess access);
    bool TrySend(const ClientMessage& message, Delivery delivery = Delivery::Reliable);
    void End(DisconnectCause cause);
    void SetState(ClientState state);
    void ApplyPingInterval();

    void Take(RelayLink::Opened);
    void Take(RelayLink::Broken broken);
    void Take(message::Goodbye goodbye);
    void Take(message::RegionList list);
    void Take(message::Welcome welcome);
    void Take(message::Pong) {}
    void Take(message::RoomEntered entered);
    void Take(message::EntryRefused refused);
    void Take(message::RoomLeft);
    void Take(RoomNotice notice);
    void Take(MatchNotice notice);
    void Take(ServerMessage message);

    void Apply(RoomEvent event);
    void Apply(message::PlayerEntered entered);
    void Apply(message::PlayerLeft left);
    void Apply(message::PlayerPropertiesChanged changed);
    void Apply(message::RoomChanged changed);
    void Apply(message::MasterChanged changed);
    PlayerInfo& PlayerInRoom(Actor actor);
    void Expect(ClientState state) const;

    /// Queues a callback, with copies of its arguments.
    template <typename Callback, typename... Arguments>
    void Notify(Callback callback, Arguments... arguments);
    void DeliverCallbacks();

    Clock clock_;
    RelayLink link_;
    CallbackTargets targets_;
    std::deque<std::function<void(RealtimeCallbacks&)>> callbacks_;
    bool isServicing_ = false;

    AppSettings settings_;
    DialOptions dial_;
    Time pingInterval_ = std::chrono::seconds(1);
    ClientState state_ = ClientState::Disconnected;
    DisconnectCause cause_ = DisconnectCause::None;
    std::string reason_;
    std::string region_;
    bool wasConnected_ = false;
    bool rejoinsOnLogin_ = false;

    PlayerInfo localPlayer_;
    std::optional<RoomInfo> room_;  ///< Outlasts the stay, for a rejoin.
    std::string rejoinToken_;
    void (RealtimeCallbacks::*onRefused_)(RefusalCode, std::string_view) = nullptr;

    std::jthread keepAlive_;
};

}  // namespace zovu::relay
