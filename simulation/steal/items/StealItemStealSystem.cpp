/*
 * Moves the carried item to its thief's place at each update, and leaves it to ResetStolenItem
 * when the thief is stunned or disconnects.
 */
#include "simulation/steal/items/StealItemStealSystem.h"

#include "simulation/schema/steal/StealItemComponents.h"
#include "simulation/steal/items/StealSlotItemHelper.h"

namespace zovu::simulation {

void StealItemStealSystem::OnStealPlayerDisconnected(SimFrame& frame, EntityHandle character) {
    StealSlotItemHelper::ResetStolenItem(frame, character);
}

void StealItemStealSystem::OnEntityStun(SimFrame& frame, EntityHandle entity) {
    StealSlotItemHelper::ResetStolenItem(frame, entity);
}

void StealItemStealSystem::UpdateEntity(SimFrame& frame, EntityHandle, PlayerLink&, EntityTransform& transform,
                                        StealPlayerComponent& thief) {
    const auto* loot = frame.Find<StealItemStealComponent>(thief.StolenItemRef);
    // The offset is added as it stands, without turning it by the thief's rotation; the item takes
    // on that rotation itself.
    if (loot)
        frame.Set(thief.StolenItemRef,
                  EntityTransform{transform.Position + loot->StolenItemOffset, transform.Rotation});
}

}  // namespace zovu::simulation
