/*
 * Drives the connection to a relay as a state machine. Requests only check, send and set the
 * state; the answers come back as link events, which Service passes to the Take overloads. These
 * update the state and the room and queue callbacks. Service delivers the queue after each event
 * and before the next, so a target sees the client as that event left it.
 */
#include "platform/relay/client/RealtimeClient.h"

#include <algorithm>
#include <condition_variable>
#include <utility>

namespace zovu::relay {
namespace {

using Callbacks = RealtimeCallbacks;

// This is the fixed interval in a room and the lower bound outside one.
constexpr Time kRoomPingInterval = std::chrono::milliseconds(100);

/// Several pings in a row must be lost before a quiet connection times out.
constexpr Time kMaxPingInterval = kSilenceTimeout / 4;

constexpr Time kKeepAlivePeriod = std::chrono::milliseconds(50);

}  // namespace

template <typename Callback, typename... Arguments>
void RealtimeClient::Notify(Callback callback, Arguments... arguments) {
    // The arguments are stored by value, because the state and the room may have changed by the
    // time of delivery. A player who left can thus be reported after the removal from the room.
    callbacks_.push_back(
        [callback, ... arguments = std::move(arguments)](Callbacks& target) { (target.*callback)(arguments...); });
}

RealtimeClient::RealtimeClient(Dialer dialer, Clock clock) : clock_(clock), link_(std::move(dialer), clock) {}

RealtimeClient::~RealtimeClient() {
    link_.Send(message::Quit{});
}

void RealtimeClient::Service() {
    // A callback that calls Service returns at once, and the outer call goes on with the events.
    if (std::exchange(isServicing_, true)) return;
    // A callback may let go of the last reference to the client. This one keeps it alive to the
    // end, and as servicing is declared later, its flag is reset while the client still exists.
    const auto self = weak_from_this().lock();
    const std::unique_ptr<bool, void (*)(bool*)> servicing(&isServicing_, [](bool* flag) { *flag = false; });

    link_.Pump();
    // Calls made since the last Service, such as Connect, may have queued callbacks, which come
    // before those of new events.
    DeliverCallbacks();
    while (auto event = link_.Next()) {
        try {
            std::visit([this](auto& each) { Take(std::move(each)); }, *event);
        } catch (const ProtocolError&) {
            // Expect and PlayerInRoom throw this when the relay's message does not fit the
            // client's state. Exceptions from callbacks are not caught here, since delivery lies
            // outside the try block.
            End(DisconnectCause::BadServerMessage);
        }
        DeliverCallbacks();
    }
    link_.Flush();
}

void RealtimeClient::DeliverCallbacks() {
    while (!callbacks_.empty() || state_ == ClientState::Disconnecting) {
        // The final state is set only when the queue has run dry, so OnDisconnected comes after
        // everything that was queued before the end.
        if (callbacks_.empty()) {
            SetState(ClientState::Disconnected);
            Notify(&Callbacks::OnDisconnected, cause_);
        }
        // Taken off the queue before it is called, because the callback may queue more.
        const auto callback = std::move(callbacks_.front());
        callbacks_.pop_front();
        targets_.ForEach(callback);
    }
}

bool RealtimeClient::ConnectUsingSettings(const AppSettings& settings, std::string nickname) {
    // Connect checks the limits of the login message, which contains the nickname, so the new one
    // must be in place first. The swap keeps the old one for a refusal.
    std::swap(localPlayer_.Nickname, nickname);
    const bool isAccepted = Connect(settings, false);
    if (!isAccepted) localPlayer_.Nickname = std::move(nickname);
    return isAccepted;
}

bool RealtimeClient::ReconnectToMaster() {
    return wasConnected_ && Connect(settings_, false);
}

bool RealtimeClient::ReconnectAndRejoin() {
    // The room outlasts a lost connection and is forgotten only when RoomLeft confirms a leave, so
    // its name is still known here.
    return room_ && Connect(settings_, true);
}

bool RealtimeClient::Connect(const AppSettings& settings, bool thenRejoin) {
    // A Server that is set takes precedence. With UseNameServer it is then the one asked for the
    // regions.
    const std::string& host = settings.Server.empty() && settings.UseNameServer ? settings.NameServer : settings.Server;
    const auto proxy = Endpoint::Parse(settings.ProxyServer);
    // This relies on the order of ClientState: an attempt under way may be replaced, but from
    // ConnectedToMasterServer on, Disconnecting included, a new one is refused. The checks come
    // before the first change, so a refusal leaves the connection as it was.
    if (state_ >= ClientState::ConnectedToMasterServer || host.empty() || (!proxy && !settings.ProxyServer.empty()) ||
        !IsWithinLimits(LoginMessage(settings))) {
        return false;
    }

    dial_.Server = {host, settings.Port != 0 ? settings.Port : kDefaultPort};
    dial_.Proxy = proxy;
    // Behind a proxy, an allowed fallback means starting with WebSocket straight away.
    dial_.Protocol = proxy && settings.EnableProtocolFallback ? TransportProtocol::WebSocket : settings.Protocol;
    settings_ = settings;
    rejoinsOnLogin_ = thenRejoin;
    cause_ = DisconnectCause::None;
    reason_.clear();
    // An empty region tells Take that the next server to open is the first of this attempt.
    region_.clear();
    link_.Open(dial_, settings.EnableProtocolFallback);
    SetState(settings.UseNameServer ? ClientState::ConnectingToNameServer : ClientState::ConnectingToMasterServer);
    return true;
}

// Connect builds this to check the limits before it dials, and LogIn to send it. By then
// FixedRegion holds the region picked from the list.
message::Login RealtimeClient::LoginMessage(const AppSettings& settings) const {
    return {.AppId = settings.AppId,
            .AppVersion = settings.AppVersion,
            .RegionCode = settings.UseNameServer ? settings.FixedRegion : "",
            .UserId = localPlayer_.UserId,
            .Nickname = localPlayer_.Nickname,
            .PlayerProperties = localPlayer_.CustomProperties};
}

void RealtimeClient::LogIn() {
    link_.Send(LoginMessage(settings_));
    SetState(ClientState::Authenticating);
}

void RealtimeClient::Disconnect() {
    // A second call changes nothing, so the first cause is the one reported.
    if (state_ != ClientState::Disconnected && state_ != ClientState::Disconnecting) {
        link_.Send(message::Quit{});
        End(DisconnectCause::ClientRequest);
    }
}

bool RealtimeClient::CreateRoom(EnterRoomParams params) {
    return Enter(message::CreateRoom{std::move(params)});
}

bool RealtimeClient::JoinRoom(std::string roomName) {
    return Enter(message::JoinRoom{std::move(roomName)});
}

bool RealtimeClient::RejoinRoom(std::string roomName) {
    // The token is that of the last room entered.
    return Enter(message::RejoinRoom{std::move(roomName), rejoinToken_});
}

bool RealtimeClient::JoinRandomRoom(Properties filter) {
    return Enter(message::JoinRandomRoom{std::move(filter)});
}

bool RealtimeClient::JoinRandomOrCreateRoom(Properties filter, EnterRoomParams params) {
    return Enter(message::JoinRandomRoom{std::move(filter), std::move(params)});
}

bool RealtimeClient::Enter(EntryRequest request) {
    if (state_ != ClientState::ConnectedToMasterServer || !TrySend(request)) return false;
    // A refusal is reported through the callback chosen here. One is enough, since the state
    // allows a single entry at a time. A rejoin counts as a join, and a random join that may
    // create a room counts as a random join.
    onRefused_ = std::holds_alternative<message::CreateRoom>(request)       ? &Callbacks::OnCreateRoomFailed
                 : std::holds_alternative<message::JoinRandomRoom>(request) ? &Callbacks::OnJoinRandomFailed
                                                                            : &Callbacks::OnJoinRoomFailed;
    SetState(ClientState::ConnectingToGameServer);
    return true;
}

bool RealtimeClient::LeaveRoom() {
    if (!InRoom()) return false;
    link_.Send(message::LeaveRoom{});
    SetState(ClientState::Leaving);
    return true;
}

bool RealtimeClient::RaiseEvent(uint8_t code, PropertyValue content, Receivers receivers) {
    return InRoom() && TrySend(message::RaiseEvent{code, std::move(content), receivers == Receivers::All});
}

bool RealtimeClient::SetRoomProperties(Properties changes) {
    // The merged result must fit the limits too, not just the changes. The room's own copy stays
    // as it is until RoomChanged comes back.
    return IsMasterClient() && IsWithinLimits(Merged(room_->CustomProperties, changes)) &&
           TrySend(message::SetRoomProperties{std::move(changes)});
}

bool RealtimeClient::SetRoomAccess(message::SetRoomAccess access) {
    return IsMasterClient() && TrySend(access);
}

bool RealtimeClient::SetPlayerProperties(Properties changes) {
    Properties merged = Merged(localPlayer_.CustomProperties, changes);
    if (!IsWithinLimits(merged) || !IsWithinLimits(changes)) return false;
    localPlayer_.CustomProperties = std::move(merged);
    // Before the login is sent, storing the properties is enough, because the login message
    // carries them. From Authenticating on, the changes have to be sent on their own.
    if (state_ >= ClientState::Authenticating) link_.Send(message::SetPlayerProperties{std::move(changes)});
    return true;
}

bool RealtimeClient::SendToMatch(MatchRequest request, Delivery delivery) {
    return InRoom() && TrySend(std::move(request), delivery);
}

bool RealtimeClient::TrySend(const ClientMessage& message, Delivery delivery) {
    // False means too large and not sent; true does not mean that the message has arrived.
    const bool fits = IsWithinLimits(message);
    if (fits) link_.Send(message, delivery);
    return fits;
}

void RealtimeClient::StartKeepAlive() {
    if (keepAlive_.joinable()) return;
    // Keeps the link going while the owner does not call Service, as during a long load. The
    // thread touches link_ alone; state and callbacks are left to Service.
    keepAlive_ = std::jthread([this](const std::stop_token& stop) {
        // The mutex guards no data and is there only because the condition variable needs a lock.
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any wake;
        // The wait yields false after each period and true as soon as a stop is requested, so the
        // thread's end is not held up by a full period.
        while (!wake.wait_for(lock, stop, kKeepAlivePeriod, [&] { return stop.stop_requested(); })) {
            link_.PumpIfStalled();
        }
    });
}

void RealtimeClient::SetPingInterval(Time interval) {
    pingInterval_ = interval;
    ApplyPingInterval();
}

void RealtimeClient::ApplyPingInterval() {
    // In a room both bounds are 100 ms, so a wish for one second has no effect there. It applies
    // again after the room is left, since SetState calls this on each change.
    link_.SetPingInterval(
        std::clamp(pingInterval_, kRoomPingInterval, InRoom() ? kRoomPingInterval : kMaxPingInterval));
}

std::optional<Time> RealtimeClient::ExpectedArrival() const {
    const auto offset = link_.ArrivalOffset();
    // Without an offset from the link there is no estimate, and OnlineTickSource leaves its pacer
    // alone.
    return offset ? std::optional(clock_() + *offset) : std::nullopt;
}

void RealtimeClient::End(DisconnectCause cause) {
    link_.Close();
    cause_ = cause;
    SetState(ClientState::Disconnecting);
}

void RealtimeClient::SetState(ClientState state) {
    if (state != state_) {
        // The state changes at once, but the callback comes later and therefore carries both
        // values of this moment.
        Notify(&Callbacks::OnStateChanged, std::exchange(state_, state), state);
        ApplyPingInterval();
    }
}

void RealtimeClient::Take(RelayLink::Opened) {
    // The region is set before a second server is dialled, which is therefore not reported again.
    if (region_.empty()) Notify(&Callbacks::OnConnected);
    if (state_ == ClientState::ConnectingToNameServer) {
        link_.Send(message::ListRegions{});
    } else {
        LogIn();
    }
}

void RealtimeClient::Take(RelayLink::Broken broken) {
    End(broken.Cause);
}

void RealtimeClient::Take(ServerMessage message) {
    std::visit([this](auto& each) { Take(std::move(each)); }, message);
}

void RealtimeClient::Take(message::Goodbye goodbye) {
    reason_ = std::move(goodbye.Reason);
    End(goodbye.Cause);
}

void RealtimeClient::Take(message::RegionList list) {
    Expect(ClientState::ConnectingToNameServer);
    Notify(&Callbacks::OnRegionListReceived, list.Regions);
    // Without a fixed region the first in the list is taken. A fixed one that is not listed ends
    // the connection; no other replaces it.
    const auto region = std::ranges::find_if(list.Regions, [this](const Region& each) {
        return settings_.FixedRegion.empty() || each.Code == settings_.FixedRegion;
    });
    if (region == list.Regions.end()) {
        link_.Send(message::Quit{});
        End(DisconnectCause::InvalidRegion);
        return;
    }

    // Fixed from here on, so that a reconnect finds the room again.
    settings_.FixedRegion = region_ = region->Code;
    // Set before a new link opens, so that Opened leads to the login and not to another request
    // for the regions.
    SetState(ClientState::ConnectingToMasterServer);
    // A region without a host is served by the server already connected, so the login goes over
    // the open link.
    if (region->Host.empty()) {
        LogIn();
        return;
    }
    link_.Send(message::Quit{});
    dial_.Server = {region->Host, region->Port};
    // Starts with the protocol that reached the first server, which may be the result of a
    // fallback.
    dial_.Protocol = link_.Protocol();
    link_.Open(dial_, settings_.EnableProtocolFallback);
}

void RealtimeClient::Take(message::Welcome welcome) {
    Expect(ClientState::Authenticating);
    localPlayer_.UserId = std::move(welcome.UserId);
    wasConnected_ = true;
    SetState(ClientState::ConnectedToMasterServer);
    // A rejoin takes the place of OnConnectedToMaster, which is still reported if the request
    // cannot be sent. The room is known here, since ReconnectAndRejoin requires one.
    if (!rejoinsOnLogin_ || !RejoinRoom(room_->Name)) Notify(&Callbacks::OnConnectedToMaster);
}

void RealtimeClient::Take(message::RoomEntered entered) {
    Expect(ClientState::ConnectingToGameServer);
    // Stored first, because PlayerInRoom looks up the local player in it and throws if the relay
    // left that player out.
    room_ = std::move(entered.Room);
    // A rejoining player gets back the properties that it had.
    localPlayer_.CustomProperties =
        Merged(PlayerInRoom(entered.LocalActor).CustomProperties, localPlayer_.CustomProperties);
    localPlayer_.ActorNumber = entered.LocalActor;
    rejoinToken_ = std::move(entered.RejoinToken);
    SetState(ClientState::Joined);
    if (entered.WasCreated) Notify(&Callbacks::OnCreatedRoom);
    Notify(&Callbacks::OnJoinedRoom);
}

void RealtimeClient::Take(message::EntryRefused refused) {
    Expect(ClientState::ConnectingToGameServer);
    // Back in this state, the client can try another room from inside the refusal callback.
    SetState(ClientState::ConnectedToMasterServer);
    Notify(onRefused_, refused.Code, MessageOf(refused.Code));
}

void RealtimeClient::Take(message::RoomLeft) {
    Expect(ClientState::Leaving);
    // From here on ReconnectAndRejoin has nothing to return to and refuses.
    room_.reset();
    localPlayer_.ActorNumber = 0;
    SetState(ClientState::ConnectedToMasterServer);
    Notify(&Callbacks::OnLeftRoom);
}

void RealtimeClient::Take(RoomNotice notice) {
    // The Apply overloads use room_ without a check, so notices that come outside a room are
    // dropped.
    if (InRoom()) std::visit([this](auto& each) { Apply(std::move(each)); }, notice);
}

void RealtimeClient::Take(MatchNotice notice) {
    if (InRoom()) Notify(&Callbacks::OnMatchNotice, std::move(notice));
}

void RealtimeClient::Apply(RoomEvent event) {
    Notify(&Callbacks::OnEvent, std::move(event));
}

void RealtimeClient::Apply(message::PlayerEntered entered) {
    // A returning player replaces the old entry, so that no actor is listed twice.
    if (PlayerInfo* known = room_->FindPlayer(entered.Player.ActorNumber)) {
        *known = entered.Player;
    } else {
        room_->Players.push_back(entered.Player);
    }
    Notify(&Callbacks::OnPlayerEnteredRoom, std::move(entered.Player));
}

void RealtimeClient::Apply(message::PlayerLeft left) {
    PlayerInfo& player = PlayerInRoom(left.Player);
    player.IsInactive = left.KeepsPlace;
    // Queued before the removal, which would leave the reference dangling; the callback gets a
    // copy with IsInactive as set above.
    Notify(&Callbacks::OnPlayerLeftRoom, player);
    if (!left.KeepsPlace) room_->RemovePlayer(left.Player);
}

void RealtimeClient::Apply(message::PlayerPropertiesChanged changed) {
    PlayerInfo& player = PlayerInRoom(changed.Player);
    player.CustomProperties = Merged(std::move(player.CustomProperties), changed.Changes);
    Notify(&Callbacks::OnPlayerPropertiesUpdate, player, std::move(changed.Changes));
}

/// The relay takes a room's changes from its master alone, and so does the client, whatever the relay passes on.
void RealtimeClient::Apply(message::RoomChanged changed) {
    if (changed.Sender != room_->Master) return;
    room_->Access = changed.Access;
    room_->CustomProperties = Merged(std::move(room_->CustomProperties), changed.Changes);
    Notify(&Callbacks::OnRoomPropertiesUpdate, std::move(changed.Changes));
}

void RealtimeClient::Apply(message::MasterChanged changed) {
    room_->Master = changed.Master;
    // The new master must be a known player, or the lookup ends the connection.
    Notify(&Callbacks::OnMasterClientSwitched, PlayerInRoom(changed.Master));
}

PlayerInfo& RealtimeClient::PlayerInRoom(Actor actor) {
    PlayerInfo* player = room_->FindPlayer(actor);
    // Thrown on to Service, so a notice about an actor missing from the room ends the connection.
    if (!player) throw ProtocolError("unknown player");
    return *player;
}

void RealtimeClient::Expect(ClientState state) const {
    // A Welcome that comes while already in a room, for instance, ends the connection with
    // BadServerMessage.
    if (state_ != state) throw ProtocolError("an answer to nothing that was asked");
}

}  // namespace zovu::relay
