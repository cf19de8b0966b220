/*
 * Carries out a rebirth command by emptying the base, dropping the stolen item and freeing the
 * kept slot data, then raising the rebirth count and refitting the base to it.
 */
#include "simulation/steal/players/StealRebirthSystem.h"

#include "simulation/schema/steal/StealCommands.h"
#include "simulation/schema/steal/StealItemEvents.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "simulation/schema/steal/StealRebirthConfig.h"
#include "simulation/steal/bases/StealBaseHelper.h"
#include "simulation/steal/bases/StealBaseSlotHelper.h"
#include "simulation/steal/items/StealSlotItemHelper.h"
#include "simulation/steal/players/StealPlayerHelper.h"

namespace zovu::simulation {

namespace {

void HandleRebirth(SimFrame& frame, EntityHandle character, PlayerSlot player) {
    const StealRebirthConfig* ladder = StealPlayerHelper::RequireRebirthConfig(frame);
    auto* progression = frame.Find<StealPlayerProgressionComponent>(character);
    if (!ladder || !progression) return;
    // Read with the old count, before it rises. Null means that the ladder goes no further, and
    // since nothing has been discarded yet, the player then loses nothing.
    const RebirthLevelData* next = ladder->GetNextLevelRebirthData(progression->RebirthCount);
    if (!next) return;

    const EntityHandle base = StealPlayerHelper::OwnedBase(frame, character);
    if (base) StealBaseSlotHelper::DiscardItems(frame, base, character);
    StealSlotItemHelper::ResetStolenItem(frame, character);
    frame.Free(progression->SlotsData);

    // The count has to rise before the base is refitted, because floors and slots are both given
    // the new one: from 2 to 3, they are set up for 3. A character without a base still gets its
    // level and the event.
    ++progression->RebirthCount;
    frame.Raise(EventOnStealPlayerRebirth{character, player, next->cashReward});
    if (!base) return;
    StealBaseHelper::ManageBaseFloors(frame, base, character, progression->RebirthCount);
    StealBaseSlotHelper::ManageBaseSlots(frame, base, character, progression->RebirthCount);
}

}  // namespace

void StealRebirthSystem::UpdateEntity(SimFrame& frame, EntityHandle character, PlayerLink& link) {
    const auto* command = frame.Command<CommandRebirth>(link.Player);
    if (command && command->PlayerRef == link.Player) HandleRebirth(frame, character, link.Player);
}

}  // namespace zovu::simulation
