#pragma once

#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// The user tag of an entity's shape that kills at a touch.
inline constexpr int kDeadlyShapeTag = 1;

/// The one place that decides what a moving character's contacts mean. It only signals; other systems act.
class CharacterContacts final : public MoverCallbacks {
public:
    bool MoverCollision(SimFrame& frame, EntityHandle character, const QueryHit& hit) override;
    void MoverTrigger(SimFrame& frame, EntityHandle character, const QueryHit& hit) override;
};

}  // namespace zovu::simulation
