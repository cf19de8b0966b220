#pragma once

#include <memory>

#include "platform/relay/protocol/Messages.h"

namespace zovu::relay {

enum class ClientState : uint8_t {
    Disconnected,
    ConnectingToNameServer,
    ConnectingToMasterServer,
    Authenticating,
    ConnectedToMasterServer,
    ConnectingToGameServer,  ///< A request to enter a room is under way.
    Joined,
    Leaving,
    Disconnecting,
};

/// What a `RealtimeClient` reports, always from inside its `Service`. A target that is destroyed is thereby removed.
class RealtimeCallbacks {
public:
    RealtimeCallbacks() = default;
    RealtimeCallbacks(const RealtimeCallbacks&) = delete;
    RealtimeCallbacks& operator=(const RealtimeCallbacks&) = delete;
    virtual ~RealtimeCallbacks() = default;

    virtual void OnStateChanged(ClientState /*previous*/, ClientState /*current*/) {}

    /// The first server has answered. `OnConnectedToMaster` follows once the client is logged in.
    virtual void OnConnected() {}
    virtual void OnRegionListReceived(const std::vector<Region>& /*regions*/) {}
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(DisconnectCause /*cause*/) {}

    /// `OnJoinedRoom` follows.
    virtual void OnCreatedRoom() {}
    virtual void OnJoinedRoom() {}
    virtual void OnCreateRoomFailed(RefusalCode /*code*/, std::string_view /*message*/) {}
    virtual void OnJoinRoomFailed(RefusalCode /*code*/, std::string_view /*message*/) {}
    virtual void OnJoinRandomFailed(RefusalCode /*code*/, std::string_view /*message*/) {}

    /// Only after `LeaveRoom`.
    virtual void OnLeftRoom() {}

    /// Also when an inactive player comes back.
    virtual void OnPlayerEnteredRoom(const PlayerInfo& /*player*/) {}

    /// Once with `IsInactive` set when the player keeps a place, and again when it loses that.
    virtual void OnPlayerLeftRoom(const PlayerInfo& /*player*/) {}
    virtual void OnPlayerPropertiesUpdate(const PlayerInfo& /*player*/, const Properties& /*changes*/) {}

    /// The changes are empty when only the room's access changed.
    virtual void OnRoomPropertiesUpdate(const Properties& /*changes*/) {}
    virtual void OnMasterClientSwitched(const PlayerInfo& /*master*/) {}
    virtual void OnEvent(const RoomEvent& /*event*/) {}

    /// The traffic of the networked session.
    virtual void OnMatchNotice(const MatchNotice& /*notice*/) {}

private:
    friend class CallbackTargets;

    std::shared_ptr<RealtimeCallbacks*> self_ = std::make_shared<RealtimeCallbacks*>(this);
};

/// The targets of one client. They may be added, removed and destroyed while they are being called.
class CallbackTargets {
public:
    void Add(RealtimeCallbacks& target);
    void Remove(RealtimeCallbacks& target);

    /// Calls those that were targets at the start and still are when their turn comes.
    void ForEach(const std::function<void(RealtimeCallbacks&)>& call);

private:
    bool Contains(const RealtimeCallbacks& target) const;

    std::vector<std::weak_ptr<RealtimeCallbacks*>> targets_;
};

}  // namespace zovu::relay
