/*
 * Drives a scripted player's fight through the same inputs and commands that a player has. Each
 * tick it runs at the target, and then does one thing at most: go on holding the attack button,
 * pick another weapon, or begin an attack. Two countdowns carry its decisions from one tick to the
 * next.
 */
#include "simulation/headless/Brawler.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "simulation/combat/weapons/Weapons.h"
#include "simulation/schema/combat/CombatCommands.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/combat/WeaponConfigs.h"

namespace zovu::simulation {
namespace {

constexpr Fixed64 kReach = 4;

// Starts at a random slot and wraps round until it finds a filled one: with 4 slots and a first of
// 3, it looks at 4, 1, 2 and 3. With no weapons it sends nothing.
void SelectAnyWeapon(const WeaponInventory& inventory, PlayerHands& hands, SimRandom& random) {
    const int first = random.Next(0, WeaponInventory::kSlotCount);
    for (int step = 0; step < WeaponInventory::kSlotCount; ++step) {
        const auto slot = static_cast<uint8_t>((first + step) % WeaponInventory::kSlotCount + 1);
        if (!inventory.WeaponIn(slot)) continue;
        // Selecting the slot already in hand would put the weapon away, so nothing is sent for it.
        if (slot != inventory.CurrentWeaponIndex) hands.Send(CommandChangeEquippedWeapon{.NewWeaponIndex = slot});
        return;
    }
}

}  // namespace

void Brawler::Fight(const SimFrame& frame, EntityHandle character, EntityHandle target, PlayerHands& hands,
                    SimRandom& random) {
    const FixedVector3& position = frame.Get<EntityTransform>(character).Position;
    const FixedVector3& goal = frame.Get<EntityTransform>(target).Position;
    const auto& equipped = frame.Get<EquippedWeapon>(character);
    hands.Move(goal - position);
    hands.HoldSprint();

    // Comes before the check of IsInUse, since a charge must go on being held while its weapon is
    // in use.
    if (ticksOfCharge_ > 0) {
        --ticksOfCharge_;
        return hands.HoldAttack();
    }
    if (equipped.IsInUse || hands.IsSending()) return;
    // Only ticks free of charging, use and pending commands count. It starts at 0, so the first
    // such tick picks a weapon.
    if (--ticksToNextWeapon_ <= 0) {
        ticksToNextWeapon_ = random.Next(2 * kTicksPerSecond, 5 * kTicksPerSecond);
        return SelectAnyWeapon(frame.Get<WeaponInventory>(character), hands, random);
    }

    const WeaponSpec* spec = equipped.IsEquipped ? SpecOf(frame, equipped.WeaponEntity) : nullptr;
    if (!spec || frame.Has<WeaponInCooldown>(equipped.WeaponEntity) || Distance(position, goal) > kReach) return;
    if (spec->WeaponType == WeaponType::RangeAttack) {
        hands.Send(CommandUseAimWeapon{.AimPosition = goal + FixedVector3::Up(),
                                       .CameraPosition = position + FixedVector3::Up()});
    } else {
        // The holding begins on the next tick. When the count runs out the button is released,
        // after up to about a second and a half.
        ticksOfCharge_ = random.Next(1, kTicksPerSecond + kTicksPerSecond / 2);
    }
}

}  // namespace zovu::simulation
