/*
 * Declares one ComponentAdded overload for each component type that needs setting up when it is
 * added. The type of the last parameter alone tells them apart, and each overrides the method of
 * its own ComponentAddedSignal base. A further component type therefore needs both a base in the
 * list and an overload, and an overload marked override without its base does not compile.
 */
#pragma once

#include "platform/lockstep/frame/systems/Signal.h"
#include "simulation/schema/bots/PathComponents.h"
#include "simulation/schema/combat/AttackComponents.h"
#include "simulation/schema/combat/ReactionComponents.h"
#include "simulation/schema/match/LevelComponents.h"
#include "simulation/schema/match/RespawnComponents.h"

namespace zovu::simulation {

/// Gives new components the empty collections that their systems expect, in place of any authored ones. Removal needs
/// no handler: the frame frees every collection of a component that goes.
class ComponentsAddedRemovedSystem final : public SignalsOnlySystem,
                                           public ComponentAddedSignal<Health>,
                                           public ComponentAddedSignal<EntitySpawner>,
                                           public ComponentAddedSignal<EntitySpawnerByPoints>,
                                           public ComponentAddedSignal<Hazard>,
                                           public ComponentAddedSignal<VisitedRespawnPointsStorage>,
                                           public ComponentAddedSignal<RespawnPosition>,
                                           public ComponentAddedSignal<PathHolder>,
                                           public ComponentAddedSignal<IsAttack>,
                                           public ComponentAddedSignal<PathKing> {
public:
    void ComponentAdded(SimFrame& frame, EntityHandle entity, Health& health) override;
    // This spawner and the next are separate types with a Spawned collection each, so a change to
    // the setup of one does not reach the other.
    void ComponentAdded(SimFrame& frame, EntityHandle entity, EntitySpawner& spawner) override;
    void ComponentAdded(SimFrame& frame, EntityHandle entity, EntitySpawnerByPoints& spawner) override;
    void ComponentAdded(SimFrame& frame, EntityHandle entity, Hazard& hazard) override;
    void ComponentAdded(SimFrame& frame, EntityHandle entity, VisitedRespawnPointsStorage& storage) override;
    // The one overload that allocates nothing, and so has no use for the frame.
    void ComponentAdded(SimFrame& frame, EntityHandle entity, RespawnPosition& respawn) override;
    void ComponentAdded(SimFrame& frame, EntityHandle entity, PathHolder& path) override;
    // An IsAttack that is removed and added again gets new Hits, so none carry over from the
    // attack before.
    void ComponentAdded(SimFrame& frame, EntityHandle entity, IsAttack& attack) override;
    void ComponentAdded(SimFrame& frame, EntityHandle entity, PathKing& path) override;
};

}  // namespace zovu::simulation
