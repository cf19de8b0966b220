#pragma once

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "simulation/schema/movement/MovementComponents.h"
#include "simulation/schema/movement/MovementSignals.h"

namespace zovu::simulation {

/// Climbs: a character that runs into a ledge 1.0 to 1.1 above its feet is lifted for a second and set down on it.
class UpSystem final : public FilteredSystem<PlayerPlatformController, EntityTransform>, public OnUpCollisionSignal {
public:
    void OnUpCollision(SimFrame& frame, EntityHandle characterRef) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, PlayerPlatformController& controller,
                      EntityTransform& transform) override;
};

}  // namespace zovu::simulation
