#pragma once

#include "platform/lockstep/physics/PhysicsSignals.h"
#include "simulation/schema/steal/StealSignals.h"
#include "simulation/steal/StealMode.h"

namespace zovu::simulation {

/// Fills and empties a base's slots as owners come and go, and reports an owner who steps on a claim button.
class StealBaseSlotSystem final : public StealSystem<SignalsOnlySystem>,
                                  public OnBaseOwnerChangedSignal,
                                  public OnLuckyBlockOpenedSignal,
                                  public TriggerEnterSignal {
public:
    void OnBaseOwnerChanged(SimFrame& frame, EntityHandle base, EntityHandle oldOwner, EntityHandle newOwner) override;
    void OnLuckyBlockOpened(SimFrame& frame, EntityHandle character, EntityHandle block, EntityHandle base,
                            EntityHandle item) override;
    void TriggerEnter(SimFrame& frame, const TriggerContact& contact) override;
};

}  // namespace zovu::simulation
