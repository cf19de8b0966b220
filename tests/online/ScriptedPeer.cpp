/*
 * Plays a match without a screen, driven by the client's callbacks. Connect leads to
 * OnConnectedToMaster, which picks the way into a room, and OnJoinedRoom builds the Runner there.
 * Update has to be called for every frame, as it services the client first and then advances the
 * Runner. A disconnect removes the Runner but can leave its verified frame in Session for the next
 * one.
 */
#include "tests/online/ScriptedPeer.h"

#include "platform/lockstep/session/Snapshot.h"

namespace zovu::relay {

using namespace std::chrono_literals;

ScriptedPeer::ScriptedPeer(PeerGame game, std::string name, Dialer dialer, Clock clock)
    : Name(std::move(name)),
      Content(std::move(game)),
      Client(std::make_shared<RealtimeClient>(std::move(dialer), std::move(clock))) {
    Session.OnGameResync = [this](lockstep::SimGame&) { ++ResyncCount; };
    Session.OnChecksumError = [this](const ChecksumError& error) { Errors.push_back(error.Message); };
    Session.OnPluginDisconnect = [this](std::string_view reason) { Errors.emplace_back(reason); };
    Client->AddCallbackTarget(*this);
}

void ScriptedPeer::Connect(const AppSettings& settings, std::string roomToRejoin) {
    room_ = std::move(roomToRejoin);
    Client->ConnectUsingSettings(settings, Name);
}

void ScriptedPeer::Rejoin() {
    Client->ReconnectAndRejoin();
}

void ScriptedPeer::Update() {
    if (IsFrozen) return;
    if (retryAt_ && Client->Now() >= *retryAt_) {
        retryAt_.reset();
        Client->RejoinRoom(room_);
    }
    Client->Service();
    if (Runner) Runner->Update({});
}

void ScriptedPeer::OnConnectedToMaster() {
    if (room_.empty()) {
        Client->JoinRandomOrCreateRoom({}, Room);
    } else {
        Client->RejoinRoom(room_);
    }
}

void ScriptedPeer::OnJoinedRoom() {
    room_ = Client->CurrentRoom()->Name;
    EnteredRoomAt = Client->Now();

    lockstep::SimCallbacks callbacks{.PollInput = [this] { return PollInput(); }};
    callbacks.OnFailed = [this](std::string_view reason) { Errors.emplace_back(reason); };
    callbacks.OnGameStarted = [this](lockstep::SimGame& game) {
        StartedAt = Client->Now();
        if (OnStarted) OnStarted();
        if (game.LocalPlayer()) Content.OnStarted(*this);
    };
    Runner = std::make_unique<lockstep::SimRunner>(
        *Content.Assets, Content.Config, std::make_unique<OnlineTickSource>(Client, Session), Events, callbacks);
}

void ScriptedPeer::OnJoinRoomFailed(RefusalCode code, std::string_view message) {
    // The relay may still count the lost connection as active, so Update tries again after a
    // second, as often as this refusal returns. With no inactive player left to take over, the
    // peer enters the same room as a new one.
    if (code == RefusalCode::PlayerStillActive) {
        retryAt_ = Client->Now() + 1s;
    } else if (code == RefusalCode::NoInactivePlayer) {
        Client->JoinRoom(room_);
    } else {
        Errors.emplace_back(message);
    }
}

void ScriptedPeer::OnDisconnected(DisconnectCause cause) {
    // The frame must be written before the Runner goes, since Game() reads from it. Leaving on
    // request, or before the game has started, clears any frame kept earlier.
    const bool keepsFrame = cause != DisconnectCause::ClientRequest && IsPlaying();
    Session.InitialFrame = keepsFrame ? lockstep::Snapshot::Write(Game().Verified()) : Bytes();
    Session.InitialFrameNumber = keepsFrame ? VerifiedTick() : 0;
    Runner.reset();
}

}  // namespace zovu::relay
