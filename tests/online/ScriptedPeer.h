#pragma once

#include "platform/lockstep/session/SimRunner.h"
#include "platform/relay/client/OnlineTickSource.h"
#include "platform/relay/client/RealtimeClient.h"

namespace zovu::relay {

class ScriptedPeer;

/// The game that scripted peers play.
struct PeerGame {
    std::shared_ptr<lockstep::AssetDatabase> Assets;
    lockstep::RuntimeConfig Config;
    /// Sends the join data, and whatever else gives the player a character.
    std::function<void(ScriptedPeer&)> OnStarted;
};

/// A player without a screen. Like the game's menus it finds a room, starts the session there, keeps its frame when
/// the connection breaks, and retries a rejoin.
class ScriptedPeer : private RealtimeCallbacks {
public:
    ScriptedPeer(PeerGame game, std::string name, Dialer dialer = DialNetwork, Clock clock = SteadyTime);

    /// Joins a random room or creates one; given a room's name, rejoins that.
    void Connect(const AppSettings& settings = {}, std::string roomToRejoin = {});
    /// After the connection broke. The kept frame is `Session.InitialFrame`.
    void Rejoin();
    /// One rendered frame.
    void Update();

    bool IsPlaying() const { return Runner && Runner->HasGameStarted(); }
    lockstep::SimGame& Game() const { return Runner->Game(); }
    Tick VerifiedTick() const { return Game().Verified().Number(); }

    std::string Name;
    PeerGame Content;
    /// For a room that it creates.
    EnterRoomParams Room{
        .Access = {.MaxPlayers = 6}, .PlayerTtl = std::chrono::minutes(2), .EmptyRoomTtl = std::chrono::minutes(2)};
    OnlineSession Session;
    lockstep::InputPoll PollInput = [] { return lockstep::PackedInput{}; };
    std::function<void()> OnStarted;
    bool IsFrozen = false;

    std::shared_ptr<RealtimeClient> Client;
    lockstep::SimEventBus Events;
    std::unique_ptr<lockstep::SimRunner> Runner;

    Time EnteredRoomAt{};
    Time StartedAt{};
    int ResyncCount = 0;
    std::vector<std::string> Errors;  ///< Checksum errors, expulsions and failures of the simulation.

private:
    void OnConnectedToMaster() override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(RefusalCode code, std::string_view message) override;
    void OnDisconnected(DisconnectCause cause) override;

    std::string room_;
    std::optional<Time> retryAt_;
};

}  // namespace zovu::relay
