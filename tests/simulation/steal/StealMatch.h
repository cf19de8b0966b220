#pragma once

#include <gmock/gmock.h>

#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/steal/LuckEvents.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealBaseComponents.h"
#include "simulation/schema/steal/StealBaseEvents.h"
#include "simulation/schema/steal/StealCommands.h"
#include "simulation/schema/steal/StealItemComponents.h"
#include "simulation/schema/steal/StealItemEvents.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "tests/simulation/support/TestMatch.h"

namespace zovu::simulation {

inline constexpr PlayerSlot kAnn(0);
inline constexpr PlayerSlot kBob(1);
inline constexpr PlayerSlot kCat(2);
inline constexpr const char* kStarter = "TortosiniWatermelini";
inline constexpr int64_t kFortune = INT64_MAX;

/// A save with the starter in the first slots. It is a first game, so the base starts unlocked.
RuntimePlayer SaveWith(int itemCount, uint8_t rebirthCount = 0);

/// What is wrong between the slots, the items and the thieves, or nothing.
std::vector<std::string> FindBrokenStealRules(const SimFrame& frame);

/// A match on the real Steal map. Its rules must still hold when the test ends.
class StealMatch : public TestMatch {
public:
    explicit StealMatch(int seed = 1) : TestMatch("Plunderpop", seed) {}
    ~StealMatch() { EXPECT_THAT(FindBrokenStealRules(Frame()), testing::IsEmpty()); }

    EntityHandle Character(PlayerSlot player);
    EntityHandle BaseEntity(PlayerSlot player);
    StealBaseComponent& Base(PlayerSlot player) { return Frame().Get<StealBaseComponent>(BaseEntity(player)); }
    EntityHandle ItemIn(PlayerSlot player, int slot) { return Frame().Resolve(Base(player).Slots)[slot].ItemRef; }
    StealSlotItemState StateOf(EntityHandle item) { return Frame().Get<StealSlotItemComponent>(item).State; }
    FixedVector3& PositionOf(EntityHandle entity) { return Frame().Get<EntityTransform>(entity).Position; }
    /// Where a node of the player's base lies, such as "Floor0/Lock".
    FixedVector3 PlaceIn(PlayerSlot player, std::string_view path);

    /// Puts the character there and lets the triggers notice it.
    void Teleport(PlayerSlot player, FixedVector3 position);
    /// Returns whether the character got there on foot.
    bool Walk(PlayerSlot player, FixedVector3 target, int maxSeconds = 5);

    /// Puts an unbought starter on the path.
    EntityHandle Offer(FixedVector3 position = {});
    // These go to the item first.
    void Buy(PlayerSlot player, EntityHandle item, int64_t balance = kFortune);
    void Sell(PlayerSlot player, EntityHandle item);
    void Steal(PlayerSlot player, EntityHandle item);
    void GoHome(PlayerSlot player) { Teleport(player, PositionOf(Base(player).TriggerRef) - FixedVector3::Up()); }
    /// Returns whether the bought item came to stand in a slot.
    bool AwaitArrival(EntityHandle item);

private:
    void Approach(PlayerSlot player, EntityHandle item);
};

}  // namespace zovu::simulation
