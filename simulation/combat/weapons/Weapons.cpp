/*
 * Small helpers shared by the weapon code for looking up a spec, starting cooldowns, ending uses,
 * returning limited weapons and counting timers down.
 */
#include "simulation/combat/weapons/Weapons.h"

#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/WeaponComponents.h"

namespace zovu::simulation {

const WeaponSpec* SpecOf(const SimFrame& frame, EntityHandle weapon) {
    const auto* component = frame.Find<Weapon>(weapon);
    return component ? frame.FindAsset(component->WeaponSpec) : nullptr;
}

void StartCooldown(SimFrame& frame, EntityHandle weapon, const WeaponCapabilityConfig& capability) {
    // A swing's cooldown starts later than its use, and the weapon may have been destroyed in
    // between.
    if (frame.Exists(weapon)) frame.Add(weapon, WeaponInCooldown{capability.Cooldown});
}

void EndUse(SimFrame& frame, EntityHandle character) {
    if (auto* equipped = frame.Find<EquippedWeapon>(character)) equipped->IsInUse = false;
}

void ReturnLimitedWeapon(SimFrame& frame, EntityHandle character, Fixed64 weaponId) {
    auto* tracker = frame.Find<WeaponCollectibleQuantityTracker>(character);
    if (!tracker) return;
    tracker->RemoveWeapon(weaponId, 1);
    // Reads the quantity after the removal, so the event carries the new count.
    frame.Raise(EventOnLimitedWeaponCollectibleQuantityChanged{weaponId, tracker->GetWeaponQuantity(weaponId),
                                                               tracker->PlayerEntity});
}

bool CountDown(const SimFrame& frame, Fixed64& timer) {
    // Stopping at exactly 0 makes the comparison below reliable: 0.1 left and a tick of 0.25 give
    // 0 and not -0.15. A timer already at 0 reports true again.
    timer = Max(timer - frame.DeltaTime(), 0);
    return timer == 0;
}

}  // namespace zovu::simulation
