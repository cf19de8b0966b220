/*
 * Declares the signal-driven switch between a character's normal state and its ragdoll. It has no
 * tick update: a ragdoll lasts until a deactivate, respawn or death signal arrives, and all three
 * end in DeactivateRagdoll.
 */
#pragma once

#include "simulation/schema/combat/ReactionSignals.h"
#include "simulation/schema/match/MatchSignals.h"

namespace zovu::simulation {

/// Hands a fully stunned character over to physics, and stands it up again.
class RagdollSystem final : public SignalsOnlySystem,
                            public ActivateRagdollSignal,
                            public DeactivateRagdollSignal,
                            public OnRespawnEntitySignal,
                            public OnEntityDeathSignal {
public:
    void ActivateRagdoll(SimFrame& frame, EntityHandle entity, FixedVector3 punchForce) override;
    void DeactivateRagdoll(SimFrame& frame, EntityHandle entity) override;
    // Needs no check of its own, since deactivation does nothing without a ragdoll.
    void OnRespawnEntity(SimFrame& frame, EntityHandle character) override { DeactivateRagdoll(frame, character); }
    void OnEntityDeath(SimFrame& frame, EntityHandle entity) override { DeactivateRagdoll(frame, entity); }
};

}  // namespace zovu::simulation
