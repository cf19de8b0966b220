/*
 * Tests checkpoint visits, their rewards, and the window that offers a respawn or a skip after a
 * death. The course has five checkpoints with indices 0 to 4, and -1 stands for none. Fake ad and
 * analytics services let a test decide how an ad ends and read what was reported.
 */
#include "client/shell/save/CurrencyManager.h"
#include "client/shop/battlepass/BattlePassManager.h"
#include "client/views/checkpoints/RespawnPointsProvider.h"
#include "client/views/levels/LevelSaver.h"
#include "client/views/pickups/Coin.h"
#include "platform/engine/scene/World.h"
#include "tests/client/support/CourseTest.h"
#include "tests/support/services/FakeAdNetwork.h"
#include "tests/support/services/FakeAnalytics.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace services;

using CheckpointsTest = CourseTest;

TEST_F(CheckpointsTest, EachNewCheckpointPaysOnceAndFillsTheBar) {
    PlayCourse();
    const int coins = CurrencyManager::Instance().LoadCoins();
    EXPECT_EQ(TextOf("checkpointBar"), "0/5 (0%)");

    // Checkpoint 0 is reached twice but counts once: two of five give 40%, two coins, two XP and
    // three coins left on the course. The saved checkpoint stays 1, although 0 was the last one
    // touched.
    for (const int checkpoint : {0, 1, 0}) Reach(checkpoint);
    Advance(1.5);

    EXPECT_EQ(TextOf("checkpointBar"), "2/5 (40%)");
    EXPECT_EQ(CurrencyManager::Instance().LoadCoins(), coins + 2);
    EXPECT_EQ(BattlePassManager::Instance().CurrentXP(), 2);
    EXPECT_EQ(FindComponents<Coin>().size(), 3);
    EXPECT_EQ(LevelSaver::Load(kYard).CheckPoint, 1);
}

TEST_F(CheckpointsTest, OnlyOwnAndVerifiedVisitsCount) {
    WriteCourse();
    EnterOnline(kYard);
    AwaitRunning();
    // An opponent on checkpoint 2 must not add to the local player's visits.
    AddIdleOpponent(CheckpointAt(2));
    Advance(0.2);
    EXPECT_EQ(Visits(), 0);

    SetLatency(40);
    ASSERT_TRUE(WalkTo(CheckpointAt(0)));
    // The character already stands on the checkpoint, but under latency this is only predicted.
    // The visit counts once the frame is verified, which the wait below allows for.
    EXPECT_EQ(Visits(), 0);
    Advance(0.8);
    EXPECT_EQ(Visits(), 1);
}

TEST_F(CheckpointsTest, ASkipLeadsToTheFirstUnvisitedCheckpointAhead) {
    PlayCourse();
    const auto& provider = *FindComponent<RespawnPointsProvider>();
    const auto positionOf = [&](int index) {
        // Index -1 is the start of the course, represented by the origin.
        return index < 0 ? lockstep::FixedVector3() : provider.RespawnPositions()[index];
    };
    // Only checkpoints after the current one matter. From 1 with 1, 2 and 3 visited, the next is
    // 4. From 2 with 2, 3 and 4 visited there is none, although 0 and 1 are unvisited; GetNext
    // still returns a position then, so HaveNext must be asked first.
    const struct {
        int Current;
        std::vector<int> Visited;
        bool HasNext;
        int Next;
    } kCases[] = {
        {-1, {}, true, 0},        {1, {0, 1}, true, 2}, {1, {1, 2, 3}, true, 4},
        {2, {2, 3, 4}, false, 4}, {4, {}, false, 4},    {-1, {0, 1, 2, 3, 4}, false, 0},
    };
    for (const auto& [current, indices, hasNext, next] : kCases) {
        SCOPED_TRACE(testing::PrintToString(std::pair(current, indices)));
        std::vector<lockstep::FixedVector3> visited;
        std::ranges::transform(indices, std::back_inserter(visited), positionOf);
        EXPECT_EQ(provider.HaveNext(positionOf(current), visited), hasNext);
        EXPECT_EQ(provider.GetPlatformIndex(provider.GetNext(positionOf(current), visited)), next);
    }
}

TEST_F(CheckpointsTest, AnUnwatchedSkipAdLeavesTheWindowWorking) {
    PlayCourse();
    Reach(0);
    Die();
    auto& ads = FakeAdNetwork::Instance();
    // The second pass also shows that the window still takes taps after the first ad was cut
    // short.
    for (const auto endEarly : {&FakeAdNetwork::Skip, &FakeAdNetwork::FailToDisplay}) {
        Tap("RespawnWindow/skipButton");
        (ads.*endEarly)();
        EXPECT_EQ(StandingAt(), -1);
    }
    EXPECT_EQ(FakeAnalytics::Instance().Parameters["btn_skip_chekpoint"], R"({"scene":"Yard","index":0})");

    Tap("respawnButton");
    EXPECT_EQ(StandingAt(), -1);
    // Unlike a skip, a respawn goes through even when its ad cannot be displayed.
    ads.FailToDisplay();

    EXPECT_EQ(StandingAt(), 0);
    EXPECT_EQ(Visits(), 1);
    EXPECT_FALSE(IsShown("respawnButton"));
}

TEST_F(CheckpointsTest, SkippingNeedsAnAdOrNoAdsAndACheckpointAhead) {
    FakeAdNetwork::Instance().HasAds = false;
    PlayCourse();
    Die();
    EXPECT_FALSE(IsEnabled("RespawnWindow/skipButton"));

    BuyNoAds();
    // With ads bought off, the button works although no ad is available, and the skip happens
    // without one.
    Step();
    Tap("RespawnWindow/skipButton");
    EXPECT_EQ(StandingAt(), 0);
    EXPECT_NEAR(Player().Object().Forward().x(), 1, 0.01);
    EXPECT_FALSE(FakeAnalytics::Instance().Parameters.contains("btn_skip_chekpoint"));

    Reach(4);
    Die();
    // Checkpoint 4 is the last, so the button is hidden here and not merely disabled as above.
    EXPECT_FALSE(IsShown("RespawnWindow/skipButton"));
}

}  // namespace
}  // namespace zovu::client
