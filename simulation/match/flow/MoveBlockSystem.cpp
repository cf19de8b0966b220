/*
 * Turns the block and unblock signals into the presence or absence of IsBlockMoving on an entity.
 * Blocks are not counted: a later one replaces the flag of an earlier one, and a single unblock
 * ends them.
 */
#include "simulation/match/flow/MoveBlockSystem.h"

#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/match/CharacterComponents.h"

namespace zovu::simulation {

void MoveBlockSystem::BlockMoving(SimFrame& frame, EntityHandle entity) {
    // A plain block is the strict case, with vertical movement held too.
    BlockMovingAllowingVertical(frame, entity, false);
}

void MoveBlockSystem::BlockMovingAllowingVertical(SimFrame& frame, EntityHandle entity, bool allowVerticalDirection) {
    frame.Set(entity, IsBlockMoving{allowVerticalDirection});
}

void MoveBlockSystem::UnBlockMoving(SimFrame& frame, EntityHandle entity) {
    frame.Remove<IsBlockMoving>(entity);
}

void MoveBlockSystem::UnBlockAllMoving(SimFrame& frame) {
    for (auto [entity, block] : frame.Each<IsBlockMoving>()) frame.Remove<IsBlockMoving>(entity);
}

}  // namespace zovu::simulation
