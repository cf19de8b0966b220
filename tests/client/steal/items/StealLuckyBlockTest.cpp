/*
 * Follows a lucky block from the start of its countdown to the meme that replaces it, across
 * several matches and through a theft. The start time is saved with the slot, so the remaining
 * time is worked out from the clock and keeps running between matches.
 */
#include "client/steal/items/StealLuckyBlockView.h"
#include "platform/engine/core/Time.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/steal/items/StealSlotItemHelper.h"
#include "tests/client/steal/StealWorldTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace simulation;
using namespace testing;

class StealLuckyBlockTest : public StealWorldTest {
protected:
    std::string Timer(EntityHandle block) {
        return ViewOf(block).Require<StealLuckyBlockView>().Timer().Text().toStdString();
    }
};

TEST_F(StealLuckyBlockTest, CountsDownAcrossMatchesAndGivesItsContent) {
    Save({{1, kGoldBlock}});
    PlaySteal();
    Face(ItemIn(kMe, 1));
    // The full 30 s are shown until the block has been told to open; the countdown begins with the
    // interaction below.
    EXPECT_EQ(Timer(ItemIn(kMe, 1)), "30s");
    EXPECT_NEAR(Interact(), 1.5, 0.05);
    EXPECT_EQ(Timer(ItemIn(kMe, 1)), "29s");
    EXPECT_EQ(Offer(), "");

    ComeBackAfter(10);
    // From 29 s, the ten seconds away leave at most 19, and the regular expression allows for time
    // spent in play.
    EXPECT_THAT(Timer(ItemIn(kMe, 1)), MatchesRegex("1[0-9]s"));

    ComeBackAfter(60);
    const EntityHandle block = ItemIn(kMe, 1);
    EXPECT_EQ(Timer(block), "Ready!");
    Face(block);
    // On each update of the store exactly one item must be saved, so block and content are swapped
    // in a single step. The base's view is the context object, which ends the connection when the
    // view is destroyed.
    QObject::connect(&Store(), &StealSaveManager::OnUpdated, &ViewOf(BaseOf(kMe)),
                     [] { EXPECT_THAT(Saved(), SizeIs(1)); });
    Interact();
    EXPECT_EQ(Offer(), "");
    const double start = Time::Now();
    ASSERT_TRUE(AdvanceUntil([&] { return !Frame().Exists(block); }, 3));
    EXPECT_NEAR(Time::Now() - start, 2.2, 0.1);

    // The content is looked up instead of being fixed, and the saved key is compared with it.
    const simulation::Plunderpop* content = StealSlotItemHelper::EntryOf(Frame(), ItemIn(kMe, 1));
    EXPECT_EQ(content->ItemType, StealSlotItemType::Meme);
    EXPECT_EQ(Saved(), (Slots{{1, content->Key}}));
    EXPECT_EQ(Store().GetPurchasedItem(1)->LastCoinsClaimTicks, Now());
    EXPECT_THAT(Store().GetPurchasedLuckyBlocksData(), IsEmpty());
}

TEST_F(StealLuckyBlockTest, KeepsItsStartTimeForAThief) {
    PlaySteal();
    Rival& victim = AddRival({{4, kGoldBlock}});
    const EntityHandle block = ItemIn(victim.Slot, 4);
    // Read once, so that the same value can be expected after the block has moved from the
    // victim's slot 4 to slot 1.
    const std::int64_t startTime = Now();
    victim.Send(CommandOpenLuckyBlock{.LuckyBlockRef = block, .StartOpenTime = startTime});
    Face(block);
    Interact();
    StandIn(kMe, kPorch);
    EXPECT_EQ(Saved(), (Slots{{0, kTortoise}, {1, kGoldBlock}}));
    EXPECT_THAT(Store().GetPurchasedLuckyBlocksData(), ElementsAre(PurchasedLuckyBlockData{1, startTime}));
}

TEST_F(StealLuckyBlockTest, ItsTimerStartsAtTheLargestUnit) {
    auto& label = SceneObject::Create("Label").Add<StealLuckyBlockView>();
    // 90061 is 86400 + 3600 + 60 + 1. Units below the largest are kept even when they are zero,
    // and a time that has passed reads as ready.
    const std::pair<int, const char*> cases[] = {
        {90'061, "1d 1h 1m 1s"}, {86'400, "1d 0h 0m 0s"}, {3605, "1h 0m 5s"}, {60, "1m 0s"}, {45, "45s"},
        {-1, "Ready!"}};
    for (const auto& [seconds, text] : cases) {
        label.SetOpenTime(seconds);
        EXPECT_EQ(label.Timer().Text(), text);
    }
}

}  // namespace
}  // namespace zovu::client
