#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "platform/lockstep/physics/PhysicsSignals.h"
#include "simulation/schema/combat/ReactionComponents.h"
#include "simulation/schema/combat/ReactionSignals.h"
#include "simulation/schema/match/MatchSignals.h"

namespace zovu::simulation {

/// Hits gather stun levels, which decay. Below the configured count a stun is light and slides its victim; from the
/// count on it is full and throws the victim into a ragdoll. A hit during a stun only prolongs it.
class StunSystem final : public FilteredSystem<Stunable>,
                         public AddStunSignal,
                         public AddStunLevelSignal,
                         public AddStunWithDurationSignal,
                         public ReduceStunDurationSignal,
                         public OnEntityDeathSignal {
public:
    void AddStun(SimFrame& frame, EntityHandle entity, FixedVector3 punchForce) override;
    void AddStunLevel(SimFrame& frame, EntityHandle entity, int32_t additionalLevels, FixedVector3 punchForce) override;
    void AddStunWithDuration(SimFrame& frame, EntityHandle entity, FixedVector3 punchForce, Fixed64 duration) override;
    void ReduceStunDuration(SimFrame& frame, EntityHandle entity, Fixed64 duration) override;
    void OnEntityDeath(SimFrame& frame, EntityHandle entity) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Stunable& stunable) override;
};

/// Stuns whoever is rammed hard enough.
class StunByForceSystem final : public SignalsOnlySystem, public CollisionStaySignal {
public:
    void CollisionStay(SimFrame& frame, const CollisionContact& contact) override;
};

/// Tells the tutorial that its dummy has been stunned.
class TutorialSystem final : public SignalsOnlySystem, public OnEntityStunSignal {
public:
    void OnEntityStun(SimFrame& frame, EntityHandle entity) override;
};

}  // namespace zovu::simulation
