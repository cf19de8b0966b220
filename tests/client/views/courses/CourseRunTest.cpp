/*
 * Takes each course through a whole run in two sittings: start, death, respawn, skip, exit,
 * restart of the client, continue and finish. Along the way it checks that progress, time, coins
 * and the record survive where they should. Every ad is watched to its end.
 */
#include "client/shell/save/CurrencyManager.h"
#include "client/views/ClockText.h"
#include "client/views/timers/LevelTimer.h"
#include "platform/engine/scene/World.h"
#include "tests/client/support/CourseTest.h"
#include "tests/support/services/FakeAdNetwork.h"

namespace zovu::client {
namespace {

using namespace engine;
using services::FakeAdNetwork;

class CourseRunTest : public CourseTest, public testing::WithParamInterface<const char*> {
protected:
    // Builds the path of an item on the current course's card, such as "CourseLava/record".
    QString Card(const char* part) const { return QString("%1/%2").arg(GetParam(), part); }
    static int RunSeconds() { return FindComponent<LevelTimer>()->Seconds(); }

    void OpenLevelList() {
        Step(3);
        AwaitScene("Menu");
        Tap("offlineButton");
        Advance(0.6);
    }

    void StartFromCard(const char* button) {
        Tap(Card(button));
        AwaitScene(GetParam());
        AwaitRunning();
    }

    void TapAndWatchAd(const QString& button) {
        Tap(button);
        // Makes sure that the tap really opened an ad before the ad is finished.
        ASSERT_TRUE(FakeAdNetwork::Instance().Showing);
        FakeAdNetwork::Instance().Finish();
        Step(2);
    }
};

TEST_P(CourseRunTest, FromTheLevelCardToTheResultAndBackOverTwoSittings) {
    Boot();
    OpenLevelList();
    const int coins = CurrencyManager::Instance().LoadCoins();
    EXPECT_FALSE(IsShown(Card("continueButton")));
    StartFromCard("newGameButton");

    Reach(0);
    Die();
    TapAndWatchAd("respawnButton");
    EXPECT_EQ(StandingAt(), 0);

    Die();
    TapAndWatchAd("RespawnWindow/skipButton");
    EXPECT_EQ(StandingAt(), 1);
    Advance(1);

    Die();
    // Read before leaving, because the timer belongs to the level's scene.
    const int secondsAtExit = RunSeconds();
    TapAndWatchAd("backInMenuButton");
    // After the restart, the continue button can rely only on what was stored.
    Reboot();
    OpenLevelList();
    EXPECT_FALSE(IsShown(Card("record")));
    StartFromCard("continueButton");
    EXPECT_EQ(StandingAt(), 1);
    EXPECT_EQ(Visits(), 2);
    // The clock may already have run on since the level started, so the time is not compared for
    // equality.
    EXPECT_GE(RunSeconds(), secondsAtExit);

    Finish();
    const int record = RunSeconds();
    TapAndWatchAd("claimButton");
    Advance(0.3);
    Tap("GameResultScreen/mainMenuButton");
    OpenLevelList();

    // Two checkpoints pay one coin each, the skipped-to one included, and the claimed result adds
    // 50.
    EXPECT_EQ(CurrencyManager::Instance().LoadCoins(), coins + 2 + 50);
    EXPECT_EQ(TextOf(Card("record")), ClockText(record));
    EXPECT_FALSE(IsShown(Card("continueButton")));
    EXPECT_THAT(log_.Errors(), testing::IsEmpty());
}

// The course name doubles as the test name, so it must stay free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Courses, CourseRunTest,
                         testing::Values("CourseBasics", "CourseCandy", "CourseLava", "Gauntlet"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zovu::client
