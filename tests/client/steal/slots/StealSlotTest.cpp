/*
 * Follows the income of the memes in a base from the bare formula to the player's balance and the
 * saved slots. The match tests save some slots, start or rejoin a match, step onto a claim button
 * or send commands, and compare the store with what was there before. Several restart the
 * application to prove that the result was saved, and others check that rivals, mispredictions and
 * a cleared base leave the store alone.
 */
#include "client/steal/slots/Earnings.h"
#include "platform/engine/storage/Ticks.h"
#include "simulation/match/Characters.h"
#include "simulation/steal/players/StealPlayerHelper.h"
#include "tests/client/steal/StealWorldTest.h"
#include "tests/support/services/FakeAnalytics.h"

namespace zovu::client {
namespace {

using namespace simulation;
using namespace testing;

constexpr std::int64_t kSecond = engine::kTicksPerSecond;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(EarningsTest, TruncatesAndSaturates) {
    // 61.9 seconds at 10 a second and a factor of 1.5 make 928.5, and the fraction is dropped.
    EXPECT_EQ(Earnings(0, 619 * kSecond / 10, 10, 1.5f), 928);
    EXPECT_EQ(Earnings(kSecond, 0, 10, 1), 0);
    EXPECT_EQ(Earnings(0, engine::kMaxTicks, kMax, 12), kMax);
    // The span from -kMax to kMax does not fit into 64 bits, so it has to stop at kMax before it
    // is divided into seconds.
    EXPECT_EQ(Earnings(-kMax, kMax, 1, 1), kMax / kSecond);
}

class StealSlotTest : public StealWorldTest {
protected:
    // The slot must hold an item, because the result of the lookup is dereferenced unchecked.
    static std::int64_t ClaimTime(uint8_t slot) { return Store().GetPurchasedItem(slot)->LastCoinsClaimTicks; }
};

TEST_F(StealSlotTest, OneClaimPaysForTheTimeAwayAndTheTimeHere) {
    Save({{2, kChick}});
    Store().SetRebirthCount(1);  // income x1.5
    const std::int64_t savedAt = ClaimTime(2);
    ComeBackAfter(7200);
    Face(ItemIn(kMe, 2));
    Advance(1);
    EXPECT_THAT(TextOf("StealSlotView/offline").toStdString(), StartsWith("While away: $32.4"));

    StepOnClaimButton(2);
    // The chick earns 3 a second, and 4.5 with the factor of 1.5, written as 9 / 2 to stay in
    // integers. Two hours away alone give 7,200 x 4.5 = 32,400, so the time in the match must push
    // the sum above that.
    const std::int64_t paid = (ClaimTime(2) - savedAt) * 9 / (2 * kSecond);
    EXPECT_GT(paid, 32'400);
    EXPECT_EQ(Store().GetBalance(), 500 + paid);
    EXPECT_FALSE(IsShown("StealSlotView/offline"));

    // Less than a second pays nothing, and is not lost either.
    const std::int64_t claimedAt = ClaimTime(2);
    Advance(0.7);
    StepOnClaimButton(2);
    EXPECT_EQ(ClaimTime(2), claimedAt);
    RestartApplication();
    EXPECT_EQ(Store().GetBalance(), 500 + paid);
}

TEST_F(StealSlotTest, AClaimTimeOfZeroCountsFromTheStartOfTheMatch) {
    Store().AddItem(kChick, 0, 0);
    PlaySteal();
    Advance(1);
    StepOnClaimButton(0);
    // At 3 a second the upper bound allows less than ten seconds of income. Counting from tick
    // zero itself would pay vastly more.
    EXPECT_THAT(Store().GetBalance(), AllOf(Gt(500), Lt(530)));
}

TEST_F(StealSlotTest, AClaimThatWasOnlyPredictedPaysNothing) {
    Save({{0, kChick}});
    PlaySteal();
    Rival& thief = AddRival();
    const EntityHandle meme = ItemIn(kMe, 0);
    Put(thief.Slot, ViewOf(meme).ToWorld({1.5f, 0, 2}));
    Face(meme);
    SetLatency(45);
    Advance(1);

    // The thief's tick comes before the step onto the button, but is known only after it.
    ASSERT_TRUE(WalkTo(ViewOf(meme).ToWorld({0, 0, 2.1f}), 0.6));
    thief.Send(CommandPlunderpop{.MemeRef = meme});
    Advance(1);
    EXPECT_EQ(StateOf(meme), StealSlotItemState::IsStealing);
    // The local prediction stepped onto the button of a meme that was still in place, but the
    // verified order puts the theft first, so no money may reach the store.
    EXPECT_EQ(Store().GetBalance(), 500);
}

TEST_F(StealSlotTest, OtherBasesNeverTouchTheStore) {
    Save({{0, kChick}});
    PlaySteal();
    Rival& rival = AddRival({{0, kTortoise}, {1, kGoldBlock}});
    Advance(1.1);
    Put(rival.Slot, ViewOf(ItemIn(rival.Slot, 0)).ToWorld({0, 0, 2.1f}));
    rival.Send(CommandOpenLuckyBlock{.LuckyBlockRef = ItemIn(rival.Slot, 1), .StartOpenTime = Now()});
    rival.Send(CommandSellMeme{.MemeRef = ItemIn(rival.Slot, 0)});
    rival.Send(CommandRebirth{.PlayerRef = rival.Slot});
    Step(10);

    // Proves that the rival's commands were carried out; without this the untouched store below
    // would mean nothing.
    EXPECT_EQ(StealPlayerHelper::RebirthCountOf(Frame(), CharacterOf(Frame(), rival.Slot)), 1);
    EXPECT_EQ(Saved(), (Slots{{0, kChick}}));
    EXPECT_THAT(Store().GetPurchasedLuckyBlocksData(), IsEmpty());
    EXPECT_EQ(Store().GetBalance(), 500);
    EXPECT_EQ(Store().GetRebirthCount(), 0);
}

TEST_F(StealSlotTest, ABaseThatIsClearedAfterItsOwnerLeavesStaysSaved) {
    Save({{0, kChick}, {4, kGoldBlock}});
    PlaySteal();
    DropLocalPlayer();
    ASSERT_TRUE(AdvanceUntil([this] { return !BaseOf(kMe); }, 1));
    // One step more, so that anything reacting to the cleared base has had its chance to write to
    // the store.
    Step();
    EXPECT_EQ(Saved(), (Slots{{0, kChick}, {4, kGoldBlock}}));
}

TEST_F(StealSlotTest, ARebirthSetsTheRewardAndEmptiesTheStore) {
    Save({{0, kChick}, {1, kGoldBlock}});
    Store().SetBalance(70'000);
    PlaySteal();
    ZovuSim::Send(CommandRebirth{.PlayerRef = kMe});
    Step(3);
    EXPECT_THAT(services::FakeAnalytics::Instance().Events, Contains("steal_player_rebirth_1"));

    RestartApplication();
    // The reward replaces the old balance: nothing of the 70,000 is left over.
    EXPECT_EQ(Store().GetBalance(), 5000);
    EXPECT_EQ(Store().GetRebirthCount(), 1);
    EXPECT_THAT(Saved(), IsEmpty());
    EXPECT_THAT(Store().GetPurchasedLuckyBlocksData(), IsEmpty());
}

}  // namespace
}  // namespace zovu::client
