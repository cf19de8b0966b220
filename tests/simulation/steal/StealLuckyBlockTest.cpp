/*
 * Follows a lucky block from purchase to content: a countdown, then a draw that announces the
 * result, then a last command that swaps the block for what was announced. The same open command
 * drives these steps, so its effect depends on the block's state and on who sends it. The second
 * test resumes countdowns from a save, using only the times that the owner sends.
 */
#include "simulation/schema/steal/StealLuckyBlockConfig.h"
#include "tests/simulation/steal/StealMatch.h"

namespace zovu::simulation {
namespace {

using namespace testing;

constexpr const char* kBlock = "LuckyBlockGold";
// Clock values count ten-millionths of a second, so this is one second.
constexpr int64_t kSecond = 10'000'000;
constexpr int64_t kStart = 1000 * kSecond;

Fixed64 OpenTimeOf(StealMatch& match) {
    return StealLuckyBlockDataHelper::GetLuckyBlock(match.Frame(), kBlock)->OpenTime;
}

TEST(StealLuckyBlockTest, ItsOwnerAloneOpensItAndGetsWhatWasAnnounced) {
    StealMatch match;
    match.Join(kAnn, SaveWith(1));
    match.Join(kBob, SaveWith(0));
    match.Command(kAnn, CommandBuyLuckyBlock{.LuckyBlockKey = "NoSuchBlock"});
    match.Command(kAnn, CommandBuyLuckyBlock{.LuckyBlockKey = kBlock});
    const EntityHandle entity = match.ItemIn(kAnn, 1);
    auto& block = match.Frame().Get<StealLuckyBlockComponent>(entity);
    // The command names kCat, yet it works for Ann and fails for Bob: the sender decides.
    const CommandOpenLuckyBlock open{.PlayerRef = kCat, .LuckyBlockRef = entity, .StartOpenTime = kStart};

    match.Command(kBob, open);
    // There is no countdown to continue yet, so this must not start one.
    match.Command(kAnn, CommandContinueOpeningLuckyBlock{.LuckyBlockRef = entity, .CurrentTime = kStart});
    EXPECT_EQ(block.State, LuckyBlockState::None);
    match.Command(kAnn, open);
    EXPECT_THAT(block, FieldsAre(_, _, LuckyBlockState::OpeningTime, OpenTimeOf(match), kStart));

    // Three ticks are left. Opening again must not restart the countdown, or the five steps would
    // not reach its end.
    block.Timer = 3 * kTickSeconds;
    match.Command(kAnn, open);
    match.Step(5);
    EXPECT_EQ(match.Count<EventOnLuckyBlockOpeningTimeTick>(), 3);
    EXPECT_EQ(match.Count<EventOnLuckyBlockEndOpeningTime>(), 1);

    // Not while a thief has it, and once it is drawn it can be neither stolen nor drawn again.
    match.Steal(kBob, entity);
    match.Command(kAnn, open);
    EXPECT_EQ(block.State, LuckyBlockState::OpenedTime);
    // Bob's rebirth takes the block off him, so Ann's next command can draw the content.
    match.Command(kBob, CommandRebirth{.PlayerRef = kBob});
    match.Command(kAnn, open);
    match.Steal(kBob, entity);
    match.Command(kAnn, CommandContinueOpeningLuckyBlock{.LuckyBlockRef = entity, .CurrentTime = 2 * kStart});
    EXPECT_THAT(match.Values(&EventOnPlunderpopStealError::error), ElementsAre(PlunderpopError::NotOnBase));

    // The content is handed out only now. It takes over slot 1, and its id must equal the one
    // announced by the draw.
    match.Command(kAnn, open);
    const EntityHandle content = match.ItemIn(kAnn, 1);
    const uint8_t contentId = match.Frame().Get<StealSlotItemComponent>(content).ItemId;
    EXPECT_THAT(match.Events<EventOnLuckyBlockStartOpening>(), ElementsAre(FieldsAre(entity, kAnn, contentId)));
    EXPECT_THAT(match.Events<EventOnLuckyBlockOpened>(),
                ElementsAre(FieldsAre(_, kAnn, entity, content, _, 1, contentId)));
    EXPECT_FALSE(match.Frame().Exists(entity));
}

TEST(StealLuckyBlockTest, ACountdownFromAnEarlierMatchGoesOnByTheOwnersClock) {
    StealMatch match;
    // Slot 4 has no saved start time, so only four countdowns are announced.
    match.Join(kAnn, {.Slots = {{0, kBlock}, {1, kBlock}, {2, kBlock}, {3, kBlock}, {4, kBlock}},
                      .LuckyBlocksData = {{0, kStart}, {1, kStart}, {2, kStart}, {3, INT64_MIN}}});
    EXPECT_THAT(match.Values(&EventOnLuckyBlockContinueOpeningTime::startOpenTime),
                ElementsAre(kStart, kStart, kStart, INT64_MIN));

    const auto resume = [&match](int slot, int64_t now) {
        match.Command(kAnn,
                      CommandContinueOpeningLuckyBlock{.LuckyBlockRef = match.ItemIn(kAnn, slot), .CurrentTime = now});
        const auto& block = match.Frame().Get<StealLuckyBlockComponent>(match.ItemIn(kAnn, slot));
        return std::pair(block.State, block.Timer);
    };
    EXPECT_THAT(resume(0, kStart + 2 * kSecond), Pair(LuckyBlockState::OpeningTime, OpenTimeOf(match) - 2));
    // The owner's clock is two seconds before the start, which lengthens the wait instead of
    // ending it.
    EXPECT_THAT(resume(1, kStart - 2 * kSecond), Pair(LuckyBlockState::OpeningTime, OpenTimeOf(match) + 2));
    EXPECT_THAT(resume(2, 2 * kStart), Pair(LuckyBlockState::OpenedTime, 0));
    // The difference between these two times doesn't fit into 64 bits, and it must still count as
    // long past.
    EXPECT_THAT(resume(3, INT64_MAX), Pair(LuckyBlockState::OpenedTime, 0));
    EXPECT_EQ(match.Count<EventOnLuckyBlockEndOpeningTime>(), 2);
}

}  // namespace
}  // namespace zovu::simulation
