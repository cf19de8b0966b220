#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/schema/steal/StealItemComponents.h"

namespace zovu::simulation {

/// Walks items in a straight line: unbought ones to the end of the path, where they vanish, and bought ones until
/// they touch their buyer's delivery trigger.
class StealItemMovementSystem final
    : public FilteredSystem<EntityTransform, CharacterMover, StealItemMoveComponent, StealSlotItemComponent>,
      private MoverCallbacks {
protected:
    void UpdateEntity(SimFrame& frame, EntityHandle item, EntityTransform& transform, CharacterMover& mover,
                      StealItemMoveComponent& walk, StealSlotItemComponent& state) override;

private:
    bool MoverCollision(SimFrame& frame, EntityHandle item, const QueryHit& hit) override;
    void MoverTrigger(SimFrame& frame, EntityHandle item, const QueryHit& hit) override;
};

}  // namespace zovu::simulation
