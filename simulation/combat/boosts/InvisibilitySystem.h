#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"

namespace zovu::simulation {

/// Ends invisibility when its time is up, and when its holder is stunned or picks up a stolen item.
class InvisibilitySystem final : public FilteredSystem<IsInvisible> {
public:
    /// Never shortens a running one. A negative duration has no end, but ends one that is running.
    static void ActivateInvisibility(SimFrame& frame, EntityHandle character, Fixed64 duration);
    static void DeactivateInvisibility(SimFrame& frame, EntityHandle character);

private:
    void UpdateEntity(SimFrame& frame, EntityHandle character, IsInvisible& invisible) override;
};

}  // namespace zovu::simulation
