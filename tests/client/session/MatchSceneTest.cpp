/*
 * Drives the client through whole scene changes, from the menu into a match and back, and checks
 * what each passage leaves behind, shows or carries along. A test writes its map before it enters
 * the match, then moves time on with Step, Advance or AdvanceUntil. State is read and changed
 * straight in Frame(), so a change made there needs a step before the scene can show it. AwaitMenu
 * closes the circle for tests that leave a match.
 */
#include <gmock/gmock.h>

#include "client/session/ConnectionManager.h"
#include "client/session/SimSession.h"
#include "client/session/camera/CameraTimelineController.h"
#include "client/session/character/PlayerViewProvider.h"
#include "client/session/hud/GameTimerHud.h"
#include "client/session/join/PlayerCharacterCreator.h"
#include "client/steal/save/StealSaveManager.h"
#include "platform/engine/scene/content/SceneManager.h"
#include "platform/engine/ui/input/DeviceInput.h"
#include "platform/lockstep/session/OfflineTickSource.h"
#include "platform/relay/client/RealtimeClient.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "tests/client/support/MatchTest.h"
#include "tests/support/services/FakeAnalytics.h"

namespace zovu::client {

namespace {

using namespace engine;
using namespace simulation;
using testing::Contains, testing::Not, testing::ElementsAre, testing::FieldsAre, testing::HasSubstr, testing::IsEmpty,
    testing::SizeIs, testing::UnorderedElementsAreArray;

class MatchSceneTest : public MatchTest {
protected:
    GameState State() { return GlobalsOf(Frame()).GameController.State; }

    // Takes two more steps once the menu is the active scene, so that the checks after it see a
    // menu that has had frames of its own. ASSERT_TRUE returns only from this helper: after a
    // timeout the calling test still goes on.
    void AwaitMenu() {
        ASSERT_TRUE(AdvanceUntil([] { return SceneManager::Instance().ActiveSceneName() == "Menu"; }, 1));
        Step(2);
    }

    /// Puts an event into the next dispatch.
    template <class Event>
    void Raise(const Event& event) {
        Frame().Raise(event);
        // Listeners hear the event during this step, so their effect can be checked as soon as
        // Raise returns.
        Step();
    }
};

// Even rounds play offline and leave through the buttons, odd rounds play online and end by
// Shutdown, so both ways out are repeated ten times each.
TEST_F(MatchSceneTest, TwentyRoundsOfMenuAndMatchLeaveNothingBehind) {
    WriteYard();
    std::optional<size_t> componentsInMenu;
    for (int round = 0; round < 20; ++round) {
        const bool isOnline = round % 2 == 1;
        isOnline ? PlayOnline(kYard, 1) : Play(kYard);
        // Held weakly, so that the test itself does not keep the runner alive; expired() then
        // tells that the last owner has let go.
        const std::weak_ptr<SimRunner> runner = SimSession::Instance().Runner();
        if (isOnline) {
            SimSession::Instance().Shutdown();
        } else {
            PressKey(Qt::Key_Escape);
            Advance(0.4);
            Tap("disconnectButton");
        }
        AwaitMenu();

        ASSERT_TRUE(runner.expired());
        ASSERT_FALSE(DeviceInput::Instance().IsCursorLocked());
        ASSERT_TRUE(IsShown("playButton"));
        if (!isOnline) continue;
        // Counts inactive components too, or objects that were merely switched off would go
        // unnoticed.
        const size_t components = FindComponents<Component>(Inactive::Include).size();
        // By then the pool of sound sources has its size.
        if (round > 4) ASSERT_LE(components, *componentsInMenu) << "round " << round;
        // Set in odd rounds only, so each comparison is between neighbouring online rounds: round
        // 5 is the first to compare, against the count of round 3. One component more than the
        // last time fails.
        componentsInMenu = components;
    }
    EXPECT_THAT(log_.Errors(), IsEmpty());
}

// Box takes a list of sizes in the other maps, so the word here makes the load fail. ElementsAre
// with one matcher demands exactly one logged error, and it has to name the map's file.
TEST_F(MatchSceneTest, AMapThatDoesNotLoadLeadsBackToTheMenu) {
    WriteYard(R"({"Box": "large"})");
    Boot();
    SceneManager::Instance().Load(kYard);
    Step(2);
    AwaitMenu();
    EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr("Yard.json")));
}

TEST_F(MatchSceneTest, ASessionThatEndsBeforeItsSceneIsUpLoadsNoScene) {
    WriteYard();
    Boot();
    SimSession::Instance().StartOnline({.Map = AssetDatabase::MapRef(kYard)}, std::make_unique<OfflineTickSource>(),
                                       std::make_shared<relay::RealtimeClient>());
    // No step runs between start and shutdown, so the scene has had no frame to come up in. The
    // five steps after it give a load that was still under way the chance to show itself.
    SimSession::Instance().Shutdown();
    Step(5);
    EXPECT_FALSE(SceneManager::Instance().IsLoaded(kYard));
}

TEST_F(MatchSceneTest, TheCountdownWaitsForTheIntroAndThenGoes) {
    // The second argument is a bare JSON member without braces, unlike the map nodes of the first.
    WriteYard({}, R"("WaitAllPlayersReady": true)");
    EnterOnline(kYard);
    Advance(4);
    EXPECT_EQ(State(), GameState::Start);
    EXPECT_FALSE(IsShown("jumpButton"));

    // The buttons are expected with Starting already, before the match is Running.
    ASSERT_TRUE(AdvanceUntil([this] { return State() == GameState::Starting; }, 1));
    EXPECT_TRUE(IsShown("jumpButton"));
    EXPECT_TRUE(IsShown("sprintButton"));

    ASSERT_TRUE(AdvanceUntil([this] { return State() == GameState::Running; }, 4));
    Advance(0.3);
    EXPECT_EQ(TextOf("goLabel"), "GO!");
    EXPECT_FALSE(IsShown("waitingLabel"));
    // GO! is still up 0.3 into the match, and the whole countdown view has to be gone by 0.3 + 1.5
    // = 1.8.
    Advance(1.5);
    EXPECT_FALSE(IsShown("StartCountdownView"));
}

TEST_F(MatchSceneTest, ATapEndsTheIntroAndAMatchUnderWayShowsNoWaiting) {
    WriteYard();
    EnterOnline(kYard);
    Advance(0.5);
    TapAt({640, 300});
    // Only 1 has passed in all by now, while the test above still finds its match at Start after
    // 4; so it is the tap that ends the intro.
    Advance(0.5);
    EXPECT_FALSE(CameraTimelineController::Instance()->IsPlaying());
    EXPECT_FALSE(IsShown("waitingLabel"));
}

TEST_F(MatchSceneTest, OnlyOnlineJoinDataCarriesTheProgressAndCashFollows) {
    StealSaveManager& save = StealSaveManager::Instance();
    save.SetBalance(500);
    save.AddItem("PollitoCalzino", 2);
    save.AddItem("PatatoDiscotto", 4);
    // Item 4 is added just like item 2, and this mark alone keeps it out of the slots checked
    // below.
    save.MarkStolen(4);
    PlayYard();
    // The saved 500 must not reach an offline match, so its cash starts at 0.
    EXPECT_EQ(Frame().PlayerData<RuntimePlayer>(PlayerSlot(0))->Cash, 0);
    ConnectionManager::Disconnect();
    AwaitMenu();

    PlayOnline("Plunderpop");
    const RuntimePlayer& data = *Frame().PlayerData<RuntimePlayer>(PlayerSlot(0));
    EXPECT_EQ(data.Cash, 500);
    EXPECT_THAT(data.Slots, Contains(FieldsAre(2, "PollitoCalzino")));
    EXPECT_THAT(data.Slots, Not(Contains(FieldsAre(4, "PatatoDiscotto"))));

    save.GainBalance(25);
    Step(5);
    // Compared with the live balance and not with 525, so the check holds even if something else
    // changes the balance during the five steps.
    EXPECT_EQ(Frame().Get<StealPlayerProgressionComponent>(Player().Entity()).Cash, save.GetBalance());
}

TEST_F(MatchSceneTest, ACreatorWithACheckpointResumesThere) {
    WriteYard({}, {}, "match/Match");
    const std::vector<FixedVector3> visited{{0, 0, 4}, {0, 0, 9}};
    // Made before Play, because the character has to find the checkpoint when it is created. The
    // checkpoint is the last visited place, hence z = 9 below, while the order of the visited
    // places does not matter.
    const PlayerCharacterCreator creator(PlayerCharacterCreator::Checkpoint{{.Position = visited.back()}, visited});
    Play(kYard);
    EXPECT_NEAR(Player().Object().Position().z(), 9, 0.01);
    EXPECT_THAT(Player().GetVisitedRespawnPositions(), UnorderedElementsAreArray(visited));
}

TEST_F(MatchSceneTest, ListenersHearTheirOwnEventsForAsLongAsTheyLive) {
    PlayYard();
    auto& owner = SceneObject::Create("Listener").Add<Component>();
    int wins = 0;
    int localSkins = 0;
    // Its exception is to end up as the single error in FakeAnalytics, without keeping the event
    // from the counting listener below.
    Subscribe<EventOnGameWin>(&owner, [] { throw std::runtime_error("a broken listener"); });
    Subscribe<EventOnGameWin>(&owner, [&wins] { ++wins; });
    SubscribeLocal(&owner, &EventOnChangeSkin::PlayerRef, [&localSkins] { ++localSkins; });

    // Each event is raised for both slots but counted once, so the event of one of the two players
    // passes these listeners by.
    for (const int slot : {0, 1}) {
        Raise(EventOnGameWin{PlayerSlot(slot)});
        Raise(EventOnChangeSkin{PlayerSlot(slot)});
    }
    // The subscriptions end with their owner: if they did not, the skin event for slot 0 would
    // bring localSkins to 2.
    owner.Object().Destroy();
    Raise(EventOnChangeSkin{PlayerSlot(0)});

    EXPECT_EQ(wins, 1);
    EXPECT_EQ(localSkins, 1);
    EXPECT_THAT(services::FakeAnalytics::Instance().Errors, SizeIs(1));
}

TEST_F(MatchSceneTest, TheTimerCountsDownAndGoesWithTheMatch) {
    WriteYard({}, R"("GameDuration": 180)");
    Play(kYard);
    SceneObject::Create("Timer").Add<GameTimerHud>();
    // GameTimer holds the time gone by: 180 - 61.5 leaves 118.5, which shows as 01:59 because the
    // rest is rounded up to 119.
    GlobalsOf(Frame()).GameController.GameTimer = 61.5_fx;
    Step(2);
    EXPECT_EQ(TextOf("gameTimer"), "01:59");
    GlobalsOf(Frame()).GameController.State = GameState::Ended;
    Step(2);
    EXPECT_FALSE(IsShown("gameTimer"));
}

}  // namespace
}  // namespace zovu::client
