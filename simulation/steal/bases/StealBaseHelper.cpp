/*
 * Ties a base to its owner and fits its floors to the owner's slots. SetBaseOwner and
 * ClearBaseOwner first write the new owner, then pass through ManageBaseFloors, which works out
 * the floor count and applies it to the static colliders and the lock triggers. The signal and the
 * event about the new owner go out last, so their listeners find the floors already updated.
 */
#include "simulation/steal/bases/StealBaseHelper.h"

#include "platform/lockstep/frame/FindBy.h"
#include "platform/lockstep/physics/StaticCollider.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/steal/StealBaseEvents.h"
#include "simulation/schema/steal/StealConfigs.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "simulation/schema/steal/StealSignals.h"
#include "simulation/steal/StealMode.h"
#include "simulation/steal/bases/StealBaseBlockingHelper.h"
#include "simulation/steal/bases/StealBaseSlotHelper.h"
#include "simulation/steal/players/StealPlayerHelper.h"

namespace zovu::simulation {

namespace {

void SwitchStaticColliders(SimFrame& frame, const std::vector<int32_t>& indices, bool enabled) {
    for (const int index : indices) {
        // An index that fails is logged and the loop goes on, so one bad entry does not hold up
        // the rest.
        if (SetStaticColliderEnabled(frame, index, enabled)) continue;
        frame.Log().Warning("Failed to {} static collider index {}: the map has no such collider",
                            enabled ? "enable" : "disable", index);
    }
}

void ApplyStaticCollidersForFloors(SimFrame& frame, const StealBaseComponent& base) {
    // A map without any base entries is accepted silently. Once there are entries, a base that
    // lacks its own is logged.
    if (StealConfigOrDefaults(frame, &StealSettings::StealBaseConfig).Bases.empty()) return;
    const BasePerObjectSettings* settings = StealBaseHelper::FindBaseSettings(frame, base);
    if (!settings) return frame.Log().Warning("StealBaseConfig: no entry found for BaseId {}", base.BaseId);

    // Clearing the levels first takes away the colliders of floors that are no longer active,
    // since the next loop visits only the active ones.
    for (const LevelSettings& level : settings->Levels) {
        SwitchStaticColliders(frame, level.EnableColliderIndices, false);
        SwitchStaticColliders(frame, level.DisableColliderIndices, false);
    }
    // Runs from the lowest floor upwards, so a higher floor can switch off a collider that a lower
    // one has just put up. The second bound covers a config with fewer levels than the base has
    // floors.
    for (size_t floor = 0; floor < base.ActiveFloors && floor < settings->Levels.size(); ++floor) {
        SwitchStaticColliders(frame, settings->Levels[floor].EnableColliderIndices, true);
        SwitchStaticColliders(frame, settings->Levels[floor].DisableColliderIndices, false);
    }
}

void SetTriggersForActiveFloors(SimFrame& frame, const StealBaseComponent& base) {
    // A base whose owner is no player gets all its triggers switched off, whatever ActiveFloors
    // says.
    const int floors = PlayerOf(frame, base.Owner) ? base.ActiveFloors : 0;
    for (int floor = 0; const EntityHandle trigger : frame.Resolve(base.Blocking.BlockTriggerRefs)) {
        // Compares the index before raising it: with 2 floors, triggers 0 and 1 are on and trigger
        // 2 is off.
        const bool isActive = floor++ < floors;
        StealBaseHelper::SetPartEnabled<StealBlockingTriggerComponent>(frame, trigger, isActive);
        frame.Raise(EventOnStealBaseBlockingTriggerStateChanged{trigger, isActive});
    }
}

}  // namespace

const BasePerObjectSettings* StealBaseHelper::FindBaseSettings(const SimFrame& frame, const StealBaseComponent& base) {
    return FindBy(StealConfigOrDefaults(frame, &StealSettings::StealBaseConfig).Bases, &BasePerObjectSettings::BaseId,
                  base.BaseId);
}

void StealBaseHelper::SetBaseOwner(SimFrame& frame, EntityHandle base, EntityHandle character) {
    // The owner has to be stored before ManageBaseFloors runs, because the trigger step reads it
    // from the base. The exchange keeps the previous handle for the signal.
    const EntityHandle oldOwner = std::exchange(frame.Get<StealBaseComponent>(base).Owner, character);
    frame.Add<StealPlayerBaseComponent>(character).BaseRef = base;
    ManageBaseFloors(frame, base, character, StealPlayerHelper::RebirthCountOf(frame, character));
    frame.Signal<OnBaseOwnerChangedSignal>(base, oldOwner, character);
    frame.Raise(EventOnStealBaseOwnerChanged{base, character, PlayerOf(frame, character)});
}

void StealBaseHelper::ClearBaseOwner(SimFrame& frame, EntityHandle character) {
    const EntityHandle baseEntity = StealPlayerHelper::OwnedBase(frame, character);
    if (!baseEntity) return;
    auto& base = frame.Get<StealBaseComponent>(baseEntity);

    base.Blocking.IsForceBlocked = false;
    // Ends the lock while the base still has its owner, so listeners to that signal can see who
    // held it.
    if (base.Blocking.BlockTimer > 0) StealBaseBlockingHelper::DeactivateBlocking(frame, baseEntity, character);
    base.SlotCount = 0;
    // Emptied before ManageBaseFloors, so that the trigger step finds no player and turns the lock
    // buttons off.
    base.Owner = {};
    StealBaseSlotHelper::ManageBaseSlots(frame, baseEntity, character, 0);
    ManageBaseFloors(frame, baseEntity, character, 0);
    frame.Signal<OnBaseOwnerChangedSignal>(baseEntity, character, EntityHandle{});
    // The fields left out keep their defaults, which marks the base as having no owner.
    frame.Raise(EventOnStealBaseOwnerChanged{.BaseEntRef = baseEntity});
}

void StealBaseHelper::ManageBaseFloors(SimFrame& frame, EntityHandle baseEntity, EntityHandle character,
                                       uint8_t rebirthCount) {
    // Without a rebirth ladder the slots cannot be counted, so the floors stay as they were.
    if (!StealPlayerHelper::RequireRebirthConfig(frame)) return;
    auto& base = frame.Get<StealBaseComponent>(baseEntity);
    const int slotCount = StealPlayerHelper::SlotCountAt(frame, character, rebirthCount);
    // Rounds up to whole floors: 0 slots give 0, 10 give 1, and 11 give (11 + 9) / 10 = 2. It is
    // stored first because both calls below read ActiveFloors.
    base.ActiveFloors = static_cast<uint8_t>((slotCount + kSlotsPerFloor - 1) / kSlotsPerFloor);
    ApplyStaticCollidersForFloors(frame, base);
    SetTriggersForActiveFloors(frame, base);
    frame.Raise(EventOnBaseFloorsChanged{baseEntity, base.ActiveFloors});
}

}  // namespace zovu::simulation
