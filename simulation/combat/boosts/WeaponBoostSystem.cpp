/*
 * Turns the boost configured on a weapon into a component on the character. An active boost
 * arrives as a StartWeaponBoostSignal; a weapon change first strips the old boosts and then sends
 * that same signal for a passive weapon, so both kinds are granted in one place.
 */
#include "simulation/combat/boosts/WeaponBoostSystem.h"

#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/combat/boosts/InvisibilitySystem.h"
#include "simulation/combat/boosts/MovementBoostSystems.h"
#include "simulation/combat/weapons/Weapons.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"

namespace zovu::simulation {
namespace {

// The type field and the class of the config must agree: a reference dynamic_cast throws
// std::bad_cast on a mismatch.
void Grant(SimFrame& frame, EntityHandle character, const WeaponBoostConfig& boost) {
    switch (boost.WeaponBoostType) {
        case WeaponBoostType::Run:
            return RunBoostSystem::AddRunBoost(frame, character,
                                               dynamic_cast<const WeaponRunBoostConfig&>(boost).RunMultiplier);
        case WeaponBoostType::Gravity:
            return GravityBoostSystem::AddGravityBoost(
                frame, character, dynamic_cast<const WeaponGravityBoostConfig&>(boost).GravityMultiplier);
        case WeaponBoostType::Invisible:
            return InvisibilitySystem::ActivateInvisibility(
                frame, character, dynamic_cast<const WeaponInvisibleBoostConfig&>(boost).Duration);
        case WeaponBoostType::None: return;
    }
}

}  // namespace

void WeaponBoostSystem::StartWeaponBoost(SimFrame& frame, EntityHandle character,
                                         ConfigRef<WeaponBoostCapabilityConfig> capability) {
    Grant(frame, character, frame.Asset(frame.Asset(capability).WeaponBoostConfig));
    EndUse(frame, character);
}

void WeaponBoostSystem::ChangeEquippedWeapon(SimFrame& frame, EntityHandle character, EquippedWeapon equipped,
                                             uint8_t /*slot*/) {
    // The check matters because deactivation raises a visibility event even for a character that
    // was visible.
    if (frame.Has<IsInvisible>(character)) InvisibilitySystem::DeactivateInvisibility(frame, character);
    GravityBoostSystem::RemoveGravityBoost(frame, character);
    RunBoostSystem::RemoveRunBoost(frame, character);

    // Must follow the removals, or they would take away the boost just granted. It also means that
    // a passive invisibility with negative duration starts afresh instead of switching off a
    // running one.
    if (const auto* passive =
            CapabilityOf<WeaponBoostCapabilityConfig>(frame, equipped.WeaponEntity, WeaponType::PassiveBoost)) {
        frame.Signal<StartWeaponBoostSignal>(character, RefTo(*passive));
    }
}

}  // namespace zovu::simulation
