/*
 * Plays the kart mode as a whole: from the menu over a checkpoint, a fall and a respawn to the
 * victory and back, and once into the time limit. The first test is a single chain in which each
 * stage starts from the state the one before it left behind. Driving is left to the scripted
 * driver of RaceTest, and teleports replace the parts that would take long.
 */
#include <gmock/gmock.h>

#include "client/shell/save/CurrencyManager.h"
#include "client/views/checkpoints/RespawnPointsVisitsCounter.h"
#include "client/views/karts/KartEngineSound.h"
#include "platform/engine/scene/World.h"
#include "simulation/schema/Globals.h"
#include "tests/client/views/karts/RaceTest.h"

namespace zovu::client {
namespace {

using namespace engine;

class RacingBootstrapTest : public RaceTest {
protected:
    bool ShowsResult() { return IsShown("GameResultScreen/title"); }
    std::string Title() { return TextOf("GameResultScreen/title").toStdString(); }
    static int Visits() { return FindComponent<RespawnPointsVisitsCounter>()->CurrentVisitsValue(); }
};

TEST_F(RacingBootstrapTest, FromTheLevelCardOverAFallToTheWinAndBack) {
    Boot();
    // Read after the boot and before the race, as the base for the reward at the end.
    const int coins = CurrencyManager::Instance().LoadCoins();
    Tap("offlineButton");
    Advance(0.6);
    Tap("KartRace/newGameButton");
    AwaitScene("KartRace");
    AwaitRunning();

    ASSERT_TRUE(DriveTo(180));
    EXPECT_EQ(Visits(), 1);
    // A height of -10 stands in for the fall, and the respawn window has three seconds to appear.
    Teleport({40, -10, 200});
    ASSERT_TRUE(AdvanceUntil([this] { return IsShown("RespawnWindow/respawnButton"); }, 3));
    Advance(0.4);
    EXPECT_FALSE(IsShown("RespawnWindow/skipButton"));
    Tap("RespawnWindow/respawnButton");
    Advance(0.5);
    // The kart had passed z 180, so coming back near 171 means the checkpoint on the way and not
    // the start.
    EXPECT_NEAR(Player().Object().Position().z(), 171, 1);
    // The engine has to be heard again after the respawn.
    EXPECT_TRUE(Player().Object().Require<KartEngineSound>().Sources().front()->IsPlaying());

    // Only the end of the track is left from here, so 15 seconds are allowed and not the usual
    // 120.
    Teleport(kBeforeTheLastJump, 0);
    ASSERT_TRUE(DriveUntil([this] { return ShowsResult(); }, 15));
    EXPECT_EQ(Title(), "Victory!");
    Advance(0.6);
    Tap("GameResultScreen/claimButton");
    Advance(3);
    Tap("GameResultScreen/mainMenuButton");
    AwaitScene("Menu");

    // This is a lower bound, so other coins gained during the run do not break it.
    EXPECT_GE(CurrencyManager::Instance().LoadCoins(), coins + 50);
    EXPECT_THAT(log_.Errors(), testing::IsEmpty());
}

TEST_F(RacingBootstrapTest, ARacerWhoIsStillOnTheTrackAtTheTimeLimitLoses) {
    Play("KartRace");
    // Moves the match clock forward, so that the time limit falls within the five seconds waited
    // for below.
    simulation::GlobalsOf(Frame()).GameController.GameTimer = 149;
    ASSERT_TRUE(AdvanceUntil([this] { return IsShown("EmptyLoseScreen/mainMenuButton"); }, 5));
    Advance(0.6);
    Tap("EmptyLoseScreen/mainMenuButton");
    AwaitScene("Menu");
}

}  // namespace
}  // namespace zovu::client
