/*
 * Runs the game against a simulated relay and takes it in and out of online matches. One signal
 * drives both sides: when the application starts a frame, the relay runs one too and updates the
 * scripted peers in it, so stepping the game also moves its opponents on. A restarted application
 * has to be plugged in again before it can connect, while the relay and the peers live on.
 */
#include "tests/client/support/OnlineTest.h"

#include "client/session/ZovuSim.h"
#include "client/session/connect/link/RealtimeServerSettings.h"
#include "client/session/connect/link/RoomProtocol.h"
#include "client/shell/menu/LevelManager.h"
#include "client/views/levels/LevelSelection.h"
#include "platform/engine/scene/World.h"
#include "tests/online/RealGame.h"

namespace zovu::client {

using namespace engine;

OnlineWorld::OnlineWorld()
    : relay_({.RoundTrip = std::chrono::milliseconds(40)}, 1, {.Regions = {{.Code = "eu"}, {.Code = "us"}}}) {
    // Goes through the list anew in each relay frame, so a peer added later is updated without
    // registering itself.
    relay_.FrameLoops.push_back([this] { std::ranges::for_each(opponents_, &relay::ScriptedPeer::Update); });
}

OnlineTest::OnlineTest() {
    Plug();
}

void OnlineTest::RestartApplication() {
    // Device 0 is the game. Its link goes before the application does, or the shutdown could still
    // tell the relay goodbye.
    relay_.Network.Cut(0);
    MatchTest::RestartApplication();
    // The frame signal was connected on the old application, so the new one needs its own
    // connection.
    Plug();
}

void OnlineTest::Plug() {
    UseNetwork(relay_.Network);
    QObject::connect(&App(), &Application::FrameStarted, [this] { relay_.RunFrame(); });
}

void OnlineTest::Connect(const QString& map) {
    BootIfNeeded();
    LevelSelection& selection = LevelSelection::Instance();
    for (const LevelAssetMapping& mapping : selection.GetLevelAssetMappings()) {
        // Compares the scene's name, not a displayed title. The first match wins, and an unknown
        // name falls through to the throw.
        if (mapping.MapInfo.Scene != map) continue;
        selection.SelectedMapping = mapping;
        return FindComponent<LevelManager>()->ConnectToOnline(false);
    }
    throw std::runtime_error("no level is named " + map.toStdString());
}

void OnlineTest::JoinMatch(const QString& map) {
    Connect(map);
    AwaitMatch();
}

void OnlineTest::AwaitMatch() {
    EXPECT_TRUE(AdvanceUntil([] { return ZovuSim::Game() != nullptr; }, 10));
    AwaitRunning();
}

void OnlineTest::LeaveMatch() {
    PressKey(Qt::Key_Escape);
    Tap("UIGameSettings/disconnectButton");
    AwaitShown("MenuManager");
}

relay::ScriptedPeer& OnlineTest::AddPeer(const QString& map, const std::string& name) {
    // Counted before the peer is added: with an empty list the first gets 1, as 0 is the game's.
    const int device = static_cast<int>(opponents_.size()) + 1;
    // A list leaves its elements in place, so references to earlier peers hold as more are added.
    relay::ScriptedPeer& peer = opponents_.emplace_back(relay::LoadRealGame(map.toStdString()), name,
                                                        relay_.Network.GetDialer(device), relay_.Network.GetClock());
    // Has to be set before connecting, since the peer may have to open the room itself.
    peer.Room.CustomProperties = {{kMapGuidProperty, static_cast<std::int64_t>(peer.Content.Config.Map.Id)},
                                  {kStartedProperty, true}};
    peer.Room.LobbyProperties = {kMapGuidProperty};
    peer.Connect(GameSettings());
    EXPECT_TRUE(AdvanceUntil([&] { return peer.IsPlaying(); }, 10));
    return peer;
}

relay::AppSettings OnlineTest::GameSettings() {
    relay::AppSettings settings = RealtimeServerSettings::Instance().AppSettings;
    settings.AppVersion = RealtimeServerSettings::Instance().FullAppVersion();
    return settings;
}

void OnlineTest::AwaitShown(const QString& name, double maxSeconds) {
    if (!AdvanceUntil([&] { return IsShown(name); }, maxSeconds)) {
        throw std::runtime_error(name.toStdString() + " does not come on screen");
    }
}

}  // namespace zovu::client
