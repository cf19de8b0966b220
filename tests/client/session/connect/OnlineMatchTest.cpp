/*
 * Plays whole online matches through the menu's own controls against a simulated relay, checking
 * how a match is entered, left, lost and resumed. A test taps named controls and advances time,
 * then reads screens, the log and shared objects such as UIMain::Client() and UIGame::Instance().
 * Scripted peers hold a client and a game of their own, so results can be checked from the far
 * side too. Tests that cut the network first wait for the dialog and confirm it, which brings them
 * back to the menu and its reconnect button.
 */
#include "client/session/SimSession.h"
#include "client/session/ZovuSim.h"
#include "client/session/connect/UIMain.h"
#include "client/session/connect/link/ReconnectInformation.h"
#include "client/session/connect/room/UIGame.h"
#include "client/session/hud/StartCountdownView.h"
#include "client/skins/AvatarSkinApplier.h"
#include "client/views/ClockText.h"
#include "client/views/levels/LevelSelection.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/content/SceneManager.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/RuntimePlayer.h"
#include "simulation/schema/match/GameInitData.h"
#include "tests/client/support/OnlineTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace testing;
using namespace simulation;

constexpr const char* kMap = "CourseBasics";

class OnlineMatchTest : public OnlineTest {
protected:
    // Reads the number from the current client on each call, so a test that compares places has to
    // store it before a drop or reboot. A client must exist, as the pointer is not checked.
    static relay::Actor LocalActor() { return UIMain::Client()->LocalPlayer().ActorNumber; }

    void Reconnect() {
        // Needs the menu with its reconnect button on screen. Since AwaitMatch comes last, callers
        // can compare actor numbers as soon as this returns.
        Tap("reconnectButton");
        EXPECT_TRUE(IsShown("UIReconnecting"));
        AwaitMatch();
    }

    /// Long enough for the peers to have compared checksums.
    void ExpectAgreement() {
        Advance(2);
        EXPECT_THAT(log_.Errors(), IsEmpty());
        // With no opponents this loop checks nothing, so agreement means something only after
        // AddPeer.
        for (const relay::ScriptedPeer& peer : opponents_) EXPECT_THAT(peer.Errors, IsEmpty());
    }
};

TEST_F(OnlineMatchTest, PlayLeadsIntoStealOnTopOfTheMenuAndBack) {
    Boot();
    Type("nameField", "Ann");
    Tap("MenuManager/playButton");
    EXPECT_TRUE(IsShown("UIConnecting"));
    AwaitShown("UILoadingTutorial");
    AwaitMatch();

    EXPECT_EQ(SceneManager::Instance().ActiveSceneName(), "Plunderpop");
    // The menu scene stays loaded beneath the match, so its screens have to be checked as hidden,
    // not as gone.
    EXPECT_TRUE(SceneManager::Instance().IsLoaded("Menu"));
    for (const char* screen : {"MenuManager", "UIConnect", "UIRoom", "UILoadingTutorial"}) {
        EXPECT_FALSE(IsShown(screen)) << screen;
    }

    const relay::ScriptedPeer& rival = AddPeer("Plunderpop");
    ExpectAgreement();
    // Taken from the peer's verified frame, not the player's own, so the name and skin are checked
    // as another player gets them.
    const auto* seen = rival.Game().Verified().PlayerData<simulation::RuntimePlayer>(ZovuSim::GetLocalPlayerRef());
    EXPECT_EQ(seen->PlayerName, "Ann");
    EXPECT_EQ(seen->BodyId, AvatarSkinApplier::GetJsonData().toStdString());
    EXPECT_THAT(TextOf("UIGame/players").toStdString(), HasSubstr("Ann"));
    EXPECT_EQ(FindComponent<StartCountdownView>()->WaitingAlpha(), 0);
    EXPECT_EQ(UIGame::Instance()->Players().Count(), 2);

    LeaveMatch();
    Advance(0.2);
    EXPECT_FALSE(SceneManager::Instance().IsLoaded("Plunderpop"));
    EXPECT_TRUE(IsShown("nameField"));
    // Leaving by choice keeps no snapshot to resume from, whereas a dropped connection does, as
    // AfterADropThePlayerTakesUpItsPlaceAgain shows.
    EXPECT_EQ(UIGame::Instance()->RecentSnapshot(), nullptr);
    EXPECT_EQ(rival.Client->CurrentRoom()->Players.size(), 1u);
}

TEST_F(OnlineMatchTest, JoinsARunningMatchOfItsOwnMapOnly) {
    const relay::ScriptedPeer& rival = AddPeer(kMap);
    JoinMatch("Football");
    // The peer's room runs another map, so it must still count one player while the game is in a
    // Football match.
    EXPECT_EQ(rival.Client->CurrentRoom()->PlayerCount(), 1);
    LeaveMatch();

    JoinMatch(kMap);
    EXPECT_EQ(UIMain::Client()->CurrentRoom()->Name, rival.Client->CurrentRoom()->Name);
    // These two log lines show that the player came late to a running simulation and took over its
    // state, instead of starting a fresh one.
    EXPECT_TRUE(log_.Contains("Game already running"));
    EXPECT_TRUE(log_.Contains("Detected Resync"));

    // A match, unlike a waiting room, outlasts a look at another window. Nor does the watchdog drop a healthy link.
    App().SetFocus(false);
    Advance(11);
    EXPECT_TRUE(ZovuSim::Game());
    ExpectAgreement();
}

// What the loading tips uncover is the match as it stands, not the map as it was at its start.
TEST_F(OnlineMatchTest, TheLoadingTipsGiveWayToTheRunningMatchAsItStands) {
    AddPeer("FallingFloor");
    // Lets the peer's match run on before the player connects, so that its timer is past the one
    // second required below.
    Advance(8.5);
    Connect("FallingFloor");
    // The tips must first be seen. Otherwise the next wait, which is for them to be gone, could
    // succeed before they had appeared.
    ASSERT_TRUE(AdvanceUntil([this] { return IsShown("UILoadingTutorial"); }, 5));
    ASSERT_TRUE(AdvanceUntil([this] { return !IsShown("UILoadingTutorial"); }, 10));

    ASSERT_NE(ZovuSim::Game(), nullptr);
    // The clock follows the predicted frame, which may be a second ahead of the verified one.
    const auto clockOf = [](const SimFrame& frame) {
        // Both times are truncated before the subtraction. With a duration of 120 and a timer at
        // 8.7 this gives 120 - 8 = 112, while truncating the difference of 111.3 would give 111.
        return ClockText(TruncateToInt(InitDataOf(frame).GameDuration) -
                         TruncateToInt(GlobalsOf(frame).GameController.GameTimer));
    };
    EXPECT_GT(GlobalsOf(*ZovuSim::Verified()).GameController.GameTimer, 1);
    // The check comes before each step, so the first one sees the very frame in which the tips
    // vanished. A stale clock that is corrected a moment later would still fail.
    for (int frame = 0; frame < 30; ++frame, Step()) {
        EXPECT_THAT(TextOf("gameTimer"), AnyOf(clockOf(*ZovuSim::Verified()), clockOf(*ZovuSim::Predicted())));
    }
}

TEST_F(OnlineMatchTest, AfterADropThePlayerTakesUpItsPlaceAgain) {
    JoinMatch(kMap);
    AddPeer(kMap);
    const relay::Actor actor = LocalActor();

    relay_.Network.Cut(0);
    AwaitShown("UIDialog");
    EXPECT_EQ(TextOf("UIDialog/messageText"), "Timeout disconnect");
    // The game has already ended while the dialog is open, so from here on it is the snapshot that
    // carries the state.
    EXPECT_EQ(ZovuSim::Game(), nullptr);
    Tap("UIDialog/confirmButton");

    // By now the watchdog has the client connected again, but in no room.
    Advance(3);
    ASSERT_TRUE(UIMain::Client()->IsConnected());
    EXPECT_NE(UIGame::Instance()->RecentSnapshot(), nullptr);

    Reconnect();
    // The same actor number means the old place was taken up again. A fresh join gives another
    // number, as the test for a player who left shows.
    EXPECT_EQ(LocalActor(), actor);
    ExpectAgreement();
}

TEST_F(OnlineMatchTest, TheWatchdogsClientLeadsBackOnlyWhileTheRecordHolds) {
    JoinMatch(kMap);
    AddPeer(kMap);
    relay_.Network.Cut(0);
    AwaitShown("UIDialog");
    Tap("UIDialog/confirmButton");
    Advance(3);
    ASSERT_TRUE(UIMain::Client()->IsConnected());

    // The client stays connected while the record runs out, which shows that a live connection
    // alone does not lead back into the match.
    ASSERT_TRUE(AdvanceUntil([] { return !ReconnectInformation::Instance().IsValid(); }, 60));
    // The button can still be tapped after the record has expired. It is the tap that finds this
    // out, logs it and disables the button.
    Tap("reconnectButton");
    EXPECT_TRUE(log_.Contains("Cannot reconnect"));
    EXPECT_FALSE(IsShown("UIReconnecting"));
    EXPECT_FALSE(IsEnabled("reconnectButton"));
}

TEST_F(OnlineMatchTest, AloneItResumesFromItsOwnFrameForTwentySeconds) {
    JoinMatch(kMap);
    // Serves as a lower bound. No peer is there to supply a newer frame, so a frame number above
    // this one after the reconnection shows that the match went on from the player's own state.
    const int tick = Frame().Number();
    relay_.Network.Cut(0);
    AwaitShown("UIDialog");
    Tap("UIDialog/confirmButton");

    Advance(18.5);
    Reconnect();
    EXPECT_TRUE(log_.Contains("Detected Resync"));
    EXPECT_GT(Frame().Number(), tick);
    Advance(2);
    // The snapshot is used up by the resumption and does not linger for a later match.
    EXPECT_EQ(UIGame::Instance()->RecentSnapshot(), nullptr);
}

TEST_F(OnlineMatchTest, AfterACrashTheRecordLeadsBackForAMinute) {
    Boot();
    Type("nameField", "Ann");
    JoinMatch("Football");
    AddPeer("Football");
    const relay::Actor actor = LocalActor();
    // Has to be read before the reboot, while the client that holds it is still there. The log is
    // later searched for it, since the token must not be written out.
    const std::string token = UIMain::Client()->RejoinToken();

    // A reboot without LeaveMatch plays the crash, so the way back has to come from the stored
    // record.
    Reboot();
    Reconnect();
    EXPECT_EQ(LocalActor(), actor);
    EXPECT_EQ(LevelSelection::Instance().SelectedSceneName(), "Football");
    const auto* data = Frame().PlayerData<simulation::RuntimePlayer>(ZovuSim::GetLocalPlayerRef());
    EXPECT_EQ(data->PlayerName, "Ann");
    EXPECT_EQ(data->BodyId, AvatarSkinApplier::GetJsonData().toStdString());
    EXPECT_FALSE(log_.Contains(token));
    ExpectAgreement();

    opponents_.clear();
    Reboot();
    ASSERT_TRUE(AdvanceUntil([] { return !ReconnectInformation::Instance().IsValid(); }, 60));
    Tap("reconnectButton");
    EXPECT_TRUE(log_.Contains("Cannot reconnect"));
    EXPECT_FALSE(IsEnabled("reconnectButton"));
}

TEST_F(OnlineMatchTest, WhoeverLeftComesBackAsANewcomerIfTheRoomIsStillThere) {
    JoinMatch(kMap);
    AddPeer(kMap);
    const relay::Actor actor = LocalActor();
    LeaveMatch();
    Reconnect();
    EXPECT_NE(LocalActor(), actor);
    ExpectAgreement();

    LeaveMatch();
    // The peer keeps the room but closes it, so the next attempt is refused. The refusal also
    // withdraws the reconnect button and releases the client.
    opponents_.front().Client->SetRoomOpen(false);
    Tap("reconnectButton");
    AwaitShown("UIDialog");
    EXPECT_THAT(TextOf("UIDialog").toStdString(), HasSubstr("Joining Room Failed"));
    Tap("UIDialog/confirmButton");
    AwaitShown("UIConnect");
    EXPECT_FALSE(IsShown("reconnectButton"));
    EXPECT_EQ(UIMain::Client(), nullptr);
}

TEST_F(OnlineMatchTest, APlaceThatStaysTakenIsAskedForElevenTimes) {
    Boot();
    // The record is made from the peer's client, which stays connected. The place it names is
    // therefore taken, and each attempt to rejoin it is turned down.
    ReconnectInformation::Refresh(*AddPeer(kMap).Client, std::chrono::minutes(1));
    Reboot();
    Tap("reconnectButton");
    AwaitShown("UIDialog");
    EXPECT_THAT(TextOf("UIDialog").toStdString(), HasSubstr("Joining Room Failed"));
    EXPECT_THAT(log_.Lines(LogLevel::Info), Contains(HasSubstr("Trying to rejoin room")).Times(11));
}

TEST_F(OnlineMatchTest, RoundsOfMenuAndMatchLeaveNothingBehind) {
    const auto playAndCount = [this] {
        Connect(kMap);
        AwaitShown("UIGame");
        Advance(0.5);
        // Held weakly, because a shared pointer here would keep alive the very runner whose end is
        // checked below.
        const std::weak_ptr<lockstep::SimRunner> runner = SimSession::Instance().Runner();
        LeaveMatch();
        Step(2);
        EXPECT_TRUE(runner.expired());
        return App().GetWorld().ActiveScene().GetAllInChildren<Component>().size() + App().GetWorld().Scenes().size();
    };
    // The first round sets the baseline. Objects that are created once and then kept are already
    // counted in it, so the later rounds must match it exactly.
    const size_t first = playAndCount();
    for (int round = 2; round <= 20; ++round) {
        // The client outlives LeaveMatch and is replaced by the next Connect, which is why its end
        // is checked one round later than the runner's.
        const std::weak_ptr<relay::RealtimeClient> lastClient = UIMain::Client();
        EXPECT_EQ(playAndCount(), first);
        EXPECT_TRUE(lastClient.expired());
    }
}

TEST_F(OnlineMatchTest, AConnectionThatEndsWhileTheMapLoadsLeadsBackToTheMenu) {
    Connect(kMap);
    AwaitShown("UILoadingTutorial");
    // Ends the connection while the map is still loading. A load that finishes afterwards must not
    // bring up the match.
    UIMain::Disconnect();
    Advance(0.5);
    EXPECT_FALSE(IsShown("UILoadingTutorial"));
    EXPECT_FALSE(SceneManager::Instance().IsLoaded(kMap));
    EXPECT_TRUE(IsShown("UIConnect"));
    EXPECT_TRUE(IsShown("MenuManager"));
}

TEST_F(OnlineMatchTest, BrokenContentEndsInADialog) {
    // A lone brace is cut-off JSON. One map has a broken map file and the other a broken scene
    // file, so two different loads fail, and the second pass also shows that the first failure
    // does not block a new attempt.
    WriteContent("maps/Football.json", "{");
    WriteContent("scenes/Hockey.json", "{");
    for (const char* map : {"Football", "Hockey"}) {
        Connect(map);
        AwaitShown("UIDialog");
        Tap("UIDialog/confirmButton");
        AwaitShown("UIConnect");
        EXPECT_EQ(SimSession::Instance().Runner(), nullptr);
    }
}

TEST_F(OnlineMatchTest, AMatchThatDoesNotStartTimesOut) {
    Connect(kMap);
    AwaitShown("UILoadingTutorial");
    // Pings still pass in both directions, and keep the connection up.
    relay_.Network.SetConditions({.RoundTrip = std::chrono::seconds(8)});
    AwaitShown("UIDialog");
    EXPECT_EQ(TextOf("UIDialog/messageText"), "Game start timed out");
    Tap("UIDialog/confirmButton");
    AwaitShown("UIConnect");
}

TEST_F(OnlineMatchTest, ThreeIdleMinutesEndTheMatch) {
    JoinMatch(kMap);
    const auto idleFor = [this](double seconds) {
        // The tracker goes by game time, which an online match does not.
        Time::SetScale(10);
        // At ten times the speed, 175 idle seconds take 17.5 seconds of advancing. The scale goes
        // back to 1 so that the steps in between run at normal speed.
        Advance(seconds / 10);
        Time::SetScale(1);
    };
    // The key press must restart the count: without it, 20 + 175 = 195 seconds would pass the
    // limit of 180. Counted from the key, 175 is still within it and 185 is beyond.
    idleFor(20);
    HoldKey(Qt::Key_W);
    Step(3);
    ReleaseKey(Qt::Key_W);
    idleFor(175);
    EXPECT_TRUE(ZovuSim::Game());
    idleFor(10);
    EXPECT_TRUE(IsShown("MenuManager"));
}

}  // namespace
}  // namespace zovu::client
