/*
 * Ends matches in different ways and checks the result screen, the rewards, the ads and the
 * analytics reports. Tests on the course go through Win, which notes what the player owns just
 * before the finish, so that Gained yields the reward alone. Timed matches are brought to their
 * end by writing the match clock. The fake ad network and analytics keep what they were given, and
 * the tests decide how an ad ends.
 */
#include "client/session/SimSession.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/shop/battlepass/BattlePassManager.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/modes/KingOfTheHill.h"
#include "tests/client/support/CourseTest.h"
#include "tests/support/services/FakeAdNetwork.h"
#include "tests/support/services/FakeAnalytics.h"

namespace zovu::client {
namespace {

using namespace services;
using namespace simulation;

class GameResultTest : public CourseTest {
protected:
    using Wealth = std::array<int, 3>;

    /// Coins, gems and experience.
    static Wealth Owned() {
        const auto& wallet = CurrencyManager::Instance();
        return {wallet.LoadCoins(), wallet.LoadGems(), BattlePassManager::Instance().CurrentXP()};
    }

    // Subtracts the amounts noted in before_ one by one: 150 coins now and 100 before give 50.
    // Only Win fills before_; without it the base is zero and the result is everything owned.
    Wealth Gained() const {
        Wealth gained = Owned();
        for (size_t i = 0; i < gained.size(); ++i) gained[i] -= before_[i];
        return gained;
    }

    // The base is noted between the start and the finish, so whatever is paid from the finish on
    // counts as gained.
    void Win() {
        PlayCourse();
        before_ = Owned();
        Finish();
    }

    // Writes a mode with a result screen, a respawn window and a timer, and a yard that uses it
    // for 3725 seconds. The mode file has to exist before the map that names it is played.
    void PlayTimedMatch() {
        WriteContent("prefabs/modes/Timed.json", R"({"Prefab": "match/Match", "Components": {"SoccerBootstrap": {}},
            "Children": [{"Prefab": "match/Results"}, {"Components": {"RespawnWindow": {}}},
                         {"Components": {"GameTimerView": {}}}]})");
        WriteYard(kSea, R"("GameDuration": 3725)", "modes/Timed");
        Play(kYard);
    }

    Wealth before_{};
};

TEST_F(GameResultTest, ThePlainRewardEndsTheOfferAndOpensTheWayOut) {
    Win();
    EXPECT_EQ(TextOf("GameResultScreen/title"), "Victory!");
    EXPECT_FALSE(IsShown("GameResultScreen/mainMenuButton"));
    // Finishing the course has sent no "win" report, unlike the match on the hill further down.
    EXPECT_FALSE(FakeAnalytics::Instance().Parameters.contains("win"));

    Tap("claimButton");

    EXPECT_EQ(Gained(), (Wealth{50, 0, 25}));
    // The plain claim is followed by an interstitial, and the reward is already paid while that ad
    // is showing.
    EXPECT_EQ(FakeAdNetwork::Instance().Showing, AdFormat::Interstitial);
    EXPECT_EQ(FakeAnalytics::Instance().Parameters["win_or_lose_close"], R"({"scene":"Yard","go":"WinScreen"})");
    EXPECT_TRUE(IsShown("genericReward/stamp"));
    EXPECT_FALSE(IsShown("extraReward/stamp"));
    EXPECT_FALSE(IsShown("claimExtraButton"));
    EXPECT_TRUE(IsShown("GameResultScreen/mainMenuButton"));
}

TEST_F(GameResultTest, OnlyAWatchedAdPaysTheExtraRewardAndOnlyOnce) {
    Win();
    auto& ads = FakeAdNetwork::Instance();
    // The pointers to member functions run the same checks on an ad that is skipped and on one
    // that cannot be displayed. Neither pays, and the offer stays open for the next tap.
    for (const auto endEarly : {&FakeAdNetwork::Skip, &FakeAdNetwork::FailToDisplay}) {
        Tap("claimExtraButton");
        (ads.*endEarly)();
        Step(3);
        EXPECT_EQ(Gained(), Wealth{});
        EXPECT_TRUE(IsShown("claimButton"));
    }

    Tap("claimExtraButton");
    ads.Finish();
    Step();

    EXPECT_EQ(Gained(), (Wealth{150, 3, 60}));
    // No interstitial follows an ad that was watched for a reward.
    EXPECT_FALSE(ads.Showing);
    EXPECT_TRUE(IsShown("extraReward/stamp"));
    // With this button gone, the plain reward cannot be claimed on top.
    EXPECT_FALSE(IsShown("claimButton"));
}

TEST_F(GameResultTest, AnAdThatEndsAfterThePlainClaimPaysNothingMore) {
    Win();
    Tap("claimExtraButton");
    // With no ad ready, the plain claim has no interstitial to start, so the ad that finishes
    // below is still the one opened for the extra reward.
    FakeAdNetwork::Instance().Ready.clear();
    Tap("claimButton");
    FakeAdNetwork::Instance().Finish();
    EXPECT_EQ(Gained(), (Wealth{50, 0, 25}));
}

TEST_F(GameResultTest, NoAdsGivesTheExtraRewardAtOnce) {
    BuyNoAds();
    // No ad can be played, so the reward has to come from the purchase alone.
    FakeAdNetwork::Instance().HasAds = false;
    Win();
    Tap("claimExtraButton");
    EXPECT_EQ(Gained(), (Wealth{150, 3, 60}));
}

TEST_F(GameResultTest, EachPlayerSeesAndReportsOnlyItsOwnResult) {
    for (const bool isLeading : {true, false}) {
        PlayOnline("KingOfTheHill");
        const EntityHandle rival = AddIdleOpponent({0, 20, 0}).Entity();
        // The points decide the match in advance: the player leads in the first round and the
        // rival in the second.
        Frame().Get<KingRingReceiver>(isLeading ? Player().Entity() : rival).Points = 1000;
        // Without this, the "win" reported in the first round would still be there in the second.
        FakeAnalytics::Instance().Parameters.clear();

        // Sets the clock to the full duration, so the match ends within the next steps.
        GlobalsOf(Frame()).GameController.GameTimer = InitDataOf(Frame()).GameDuration;
        Step(3);

        auto& reported = FakeAnalytics::Instance().Parameters;
        EXPECT_EQ(TextOf("GameResultScreen/title"), isLeading ? "Victory!" : "Defeat");
        EXPECT_EQ(reported[isLeading ? "win" : "lose"], R"({"scene":"KingOfTheHill"})");
        EXPECT_FALSE(reported.contains(isLeading ? "lose" : "win"));
        EXPECT_FALSE(IsShown("EmptyLoseScreen/title"));
        // The next round starts a session of its own, so this one is shut down first and given a
        // few steps to go.
        SimSession::Instance().Shutdown();
        Step(3);
    }
}

TEST_F(GameResultTest, ATimedMatchCountsDownAndEndsBareForAPlayerWithoutAResult) {
    PlayTimedMatch();
    GlobalsOf(Frame()).GameController.GameTimer = 0;
    Advance(1.1);
    // About 3724 seconds are left, which is 1 hour, 2 minutes and 4 seconds; the timer shows only
    // the minutes and seconds.
    EXPECT_EQ(TextOf("gameTimer"), "02:04");

    // The player is dead when the time runs out, so the end of the match must also keep the
    // respawn button away.
    Die();
    GlobalsOf(Frame()).GameController.GameTimer = 3725;
    Advance(0.6);
    EXPECT_FALSE(IsShown("respawnButton"));
    EXPECT_FALSE(IsShown("GameResultScreen/title"));
    Tap("EmptyLoseScreen/mainMenuButton");
    Step(3);
    AwaitScene("Menu");
}

using GameResultScreens = GameResultTest;

TEST_F(GameResultScreens, TimeRunsOut) {
    PlayTimedMatch();
    // One second short of the 3725, so the limit passes during the 1.1 seconds below.
    GlobalsOf(Frame()).GameController.GameTimer = 3724;
    Advance(1.1);
    Screenshot("result-none");
}

}  // namespace
}  // namespace zovu::client
