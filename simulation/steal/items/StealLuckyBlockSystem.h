#pragma once

#include "simulation/schema/steal/StealItemComponents.h"
#include "simulation/steal/StealMode.h"

namespace zovu::simulation {

/// A block opens in three steps, each at its owner's command: a countdown, the draw that the owner's client shows as a
/// roulette, and the swap for the content. Times are the owner's clock, in ticks of 100 ns.
class StealLuckyBlockSystem final
    : public StealSystem<FilteredSystem<StealLuckyBlockComponent, StealSlotItemComponent, StealItemOwnerComponent>> {
public:
    /// Takes the next step, if the block stands in the character's base.
    static void AdvanceOpening(SimFrame& frame, EntityHandle character, EntityHandle entity, int64_t startOpenTime);

    /// Asks the owner's client for the time, if the countdown of a restored block began in an earlier match.
    static void TryContinueOpeningMemeFromLuckyBlock(SimFrame& frame, EntityHandle entity,
                                                     const StealLuckyBlockComponent& block);
    /// The client's answer. It counts once, or a late one would allow a second draw.
    static void ContinueOpeningMemeFromLuckyBlock(SimFrame& frame, EntityHandle character, EntityHandle entity,
                                                  int64_t currentTime);

protected:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, StealLuckyBlockComponent& block, StealSlotItemComponent&,
                      StealItemOwnerComponent&) override;
};

}  // namespace zovu::simulation
