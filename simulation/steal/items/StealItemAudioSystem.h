#pragma once

#include "simulation/schema/steal/StealSignals.h"
#include "simulation/steal/StealMode.h"

namespace zovu::simulation {

/// Lets a rare item on the path announce itself, again and again until somebody buys it.
class StealItemAudioSystem final : public StealSystem<SimSystem>,
                                   public OnStealItemSpawnedSignal,
                                   public OnStealItemPurchasedSignal {
public:
    void Update(SimFrame& frame) override;
    void OnStealItemSpawned(SimFrame& frame, EntityHandle item) override;
    void OnStealItemPurchased(SimFrame& frame, EntityHandle item, EntityHandle buyer) override;
};

}  // namespace zovu::simulation
