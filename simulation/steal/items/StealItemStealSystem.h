/*
 * Ties a thief to the item in StealPlayerComponent::StolenItemRef, with an update that carries it
 * along and two signals that end the theft.
 */
#pragma once

#include "simulation/schema/combat/ReactionSignals.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "simulation/schema/steal/StealSignals.h"
#include "simulation/steal/StealMode.h"

namespace zovu::simulation {

/// Keeps a stolen item with its thief, until the thief is stunned or leaves.
class StealItemStealSystem final
    : public StealSystem<FilteredSystem<PlayerLink, EntityTransform, StealPlayerComponent>>,
      public OnStealPlayerDisconnectedSignal,
      public OnEntityStunSignal {
public:
    // Sent by StealPlayerHelper::ClearPlayerData as its last step.
    void OnStealPlayerDisconnected(SimFrame& frame, EntityHandle character) override;
    // An entity that carries nothing is left as it is.
    void OnEntityStun(SimFrame& frame, EntityHandle entity) override;

protected:
    void UpdateEntity(SimFrame& frame, EntityHandle, PlayerLink&, EntityTransform& transform,
                      StealPlayerComponent& thief) override;
};

}  // namespace zovu::simulation
