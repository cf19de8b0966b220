/*
 * Answers questions about a character from its steal components and the configs, and clears up
 * when a player leaves. The lookups of base, carried item and rebirth count fall back to an empty
 * handle or zero when a component is missing. ClearPlayerData is the one function here that
 * changes the frame.
 */
#include "simulation/steal/players/StealPlayerHelper.h"

#include "simulation/schema/steal/StealBaseComponents.h"
#include "simulation/schema/steal/StealConfigs.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "simulation/schema/steal/StealRebirthConfig.h"
#include "simulation/schema/steal/StealSignals.h"
#include "simulation/steal/StealMode.h"

namespace zovu::simulation {

EntityHandle StealPlayerHelper::OwnedBase(const SimFrame& frame, EntityHandle character) {
    const auto* link = frame.Find<StealPlayerBaseComponent>(character);
    const auto* base = link ? frame.Find<StealBaseComponent>(link->BaseRef) : nullptr;
    // Both sides must agree: the character's link may name a base whose Owner is someone else.
    return base && base->Owner == character ? link->BaseRef : EntityHandle{};
}

EntityHandle StealPlayerHelper::CarriedItem(const SimFrame& frame, EntityHandle character) {
    const auto* thief = frame.Find<StealPlayerComponent>(character);
    return thief ? thief->StolenItemRef : EntityHandle{};
}

uint8_t StealPlayerHelper::RebirthCountOf(const SimFrame& frame, EntityHandle character) {
    const auto* progression = frame.Find<StealPlayerProgressionComponent>(character);
    return progression ? progression->RebirthCount : 0;
}

int StealPlayerHelper::SlotCountAt(const SimFrame& frame, EntityHandle character, uint8_t rebirthCount) {
    const auto* ladder = FindStealConfig(frame, &StealSettings::StealRebirthConfig);
    const auto* progression = frame.Find<StealPlayerProgressionComponent>(character);
    const bool hasExtraSlot = progression && progression->IsPurchasedAdditionalSlot;
    // With 6 unlocked at this rebirth count and the extra slot bought, the result is 7. Without a
    // config just the extra slot counts.
    return (ladder ? ladder->GetUnlockedButtons(rebirthCount) : 0) + (hasExtraSlot ? 1 : 0);
}

const StealRebirthConfig* StealPlayerHelper::RequireRebirthConfig(const SimFrame& frame) {
    const auto* ladder = FindStealConfig(frame, &StealSettings::StealRebirthConfig);
    if (!ladder) frame.Log().Error("StealRebirthConfig not found in GameInitData");
    return ladder;
}

bool StealPlayerHelper::IsDistanceValid(const SimFrame& frame, EntityHandle character, EntityHandle item) {
    const auto* interaction = frame.Find<StealPlayerInteractionComponent>(character);
    const auto* config = interaction ? frame.FindAsset(interaction->Config) : nullptr;
    // A missing component or config gives the same answer as too great a distance.
    if (!config) {
        frame.Log().Error("Interaction config is empty!");
        return false;
    }
    // A distance equal to the limit is still within reach.
    return Distance(frame.Get<EntityTransform>(character).Position, frame.Get<EntityTransform>(item).Position) <=
           config->MemeInteractionDistance;
}

void StealPlayerHelper::ClearPlayerData(SimFrame& frame, EntityHandle character) {
    if (auto* progression = frame.Find<StealPlayerProgressionComponent>(character)) {
        frame.Free(progression->SlotsData);
        progression->IsPurchasedAdditionalSlot = false;
    }
    // StealItemStealSystem answers by sending a carried item back, so the character must still
    // have its StealPlayerComponent here.
    frame.Signal<OnStealPlayerDisconnectedSignal>(character);
}

}  // namespace zovu::simulation
