#pragma once

#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/combat/WeaponConfigs.h"
#include "simulation/schema/combat/WeaponSignals.h"

namespace zovu::simulation {

/// Grants an active boost when it is used and a passive one when it is selected. Any selection ends them all.
class WeaponBoostSystem final : public SignalsOnlySystem,
                                public StartWeaponBoostSignal,
                                public ChangeEquippedWeaponSignal {
public:
    void StartWeaponBoost(SimFrame& frame, EntityHandle character,
                          ConfigRef<WeaponBoostCapabilityConfig> capability) override;
    void ChangeEquippedWeapon(SimFrame& frame, EntityHandle character, EquippedWeapon equipped, uint8_t slot) override;
};

}  // namespace zovu::simulation
