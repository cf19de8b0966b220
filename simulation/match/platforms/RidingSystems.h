#pragma once

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/schema/match/MatchSignals.h"
#include "simulation/schema/movement/MovementComponents.h"

namespace zovu::simulation {

/// Notes that the character holds on to this entity, which is a `Platform`, and is to be carried in the next tick.
void RecordPlatformContact(const SimFrame& frame, PlayerPlatformController& controller, EntityHandle platformEntity);

/// A character that has left a platform keeps its motion in the air, fading.
class PlatformInertiaSystem final : public FilteredSystem<PlayerPlatformController, CharacterMover, EntityTransform>,
                                    public OnEntityDeathSignal {
public:
    void OnEntityDeath(SimFrame& frame, EntityHandle entity) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, PlayerPlatformController& controller, CharacterMover& mover,
                      EntityTransform& transform) override;
};

/// Carries a character with the platform on which it ended the last tick.
class PlatformFollowSystem final : public FilteredSystem<PlayerPlatformController, EntityTransform>,
                                   public OnEntityDeathSignal {
public:
    void OnEntityDeath(SimFrame& frame, EntityHandle entity) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, PlayerPlatformController& controller,
                      EntityTransform& transform) override;
};

}  // namespace zovu::simulation
