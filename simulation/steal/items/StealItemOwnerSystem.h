#pragma once

#include "simulation/schema/steal/StealSignals.h"
#include "simulation/steal/StealMode.h"

namespace zovu::simulation {

/// Stands an item that has reached a base in the slot that was kept for it.
class StealItemOwnerSystem final : public StealSystem<SignalsOnlySystem>, public OnPlunderpopBaseReachedSignal {
public:
    void OnPlunderpopBaseReached(SimFrame& frame, EntityHandle item, EntityHandle character,
                                 EntityHandle base) override;
};

}  // namespace zovu::simulation
