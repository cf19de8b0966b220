/*
 * Declares a system that destroys entities in two ways: at once when a trigger contact is
 * signalled, and by a distance check on entities that have both a limit and a transform.
 */
#pragma once

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "platform/lockstep/physics/PhysicsSignals.h"
#include "simulation/schema/match/LevelComponents.h"

namespace zovu::simulation {

/// Destroys what strays too far from the world's origin, or passes a destroyer.
class EntityDestroySystem final : public FilteredSystem<DestroyableByDistance, EntityTransform>,
                                  public TriggerEnterSignal,
                                  public TriggerExitSignal {
public:
    void TriggerEnter(SimFrame& frame, const TriggerContact& contact) override;
    // Leaving uses its own pair of marks, so an entity marked only for entering survives this.
    void TriggerExit(SimFrame& frame, const TriggerContact& contact) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, DestroyableByDistance& limit,
                      EntityTransform& transform) override;
};

}  // namespace zovu::simulation
