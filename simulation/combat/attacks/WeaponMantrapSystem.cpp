/*
 * Places a mantrap in front of its user and runs it from arming to release. Deploying takes the
 * weapon out of the inventory and creates a trap that waits without a time limit. The first other
 * player to touch it is centred on it and kept from moving, and only then does the hold time
 * start. When that is over, the victim is released, the weapon is returned to the owner's count
 * and the trap is destroyed.
 */
#include "simulation/combat/attacks/WeaponMantrapSystem.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/PhysicsQueries.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/combat/weapons/Weapons.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/ReactionSignals.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/MatchSignals.h"

namespace zovu::simulation {
namespace {

// Greatest depth below the drop point at which ground is looked for.
constexpr Fixed64 kMaxDrop = 50;

void DeployMantrap(SimFrame& frame, EntityHandle user, const WeaponMantrapCapabilityConfig& config) {
    // The trap goes on counting as the user's until it has sprung and gone.
    if (auto* inventory = frame.Find<WeaponInventory>(user))
        inventory->RemoveWeapon(frame, inventory->CurrentWeaponIndex, user, false);

    const EntityHandle trap = frame.Create(config.ArmedMantrap);
    const FixedVector3 dropPoint = PointInFront(frame.Get<EntityTransform>(user), config);
    // The trap exists by now, so it is excluded lest the ray find the trap itself. If there is no
    // ground within reach, the trap stays at the drop point.
    const std::optional<QueryHit> ground =
        Raycast(frame, dropPoint, FixedVector3::Down(), kMaxDrop, {.Flags = QueryFlags::All, .Ignored = trap});
    frame.Get<EntityTransform>(trap).Position = ground ? ground->Point : dropPoint;
    // TriggerEnter needs the owner to let the user pass, and the owner later gets the weapon back.
    frame.Get<Mantrap>(trap).Owner = user;
}

}  // namespace

void WeaponDeployableSystem::StartDeployWeapon(SimFrame& frame, EntityHandle user,
                                               ConfigRef<WeaponDeployableCapabilityConfig> capability) {
    const auto* config = dynamic_cast<const WeaponMantrapCapabilityConfig*>(frame.FindAsset(capability));
    if (config && config->WeaponDeployType == WeaponDeployType::Mantrap) DeployMantrap(frame, user, *config);
    // Use ends for every deployable, even one that set no trap.
    EndUse(frame, user);
}

void WeaponMantrapSystem::TriggerEnter(SimFrame& frame, const TriggerContact& contact) {
    auto* trap = frame.Find<Mantrap>(contact.Trigger);
    const EntityHandle victim = contact.Other;
    // A sprung trap ignores further contacts, so a second player can't replace the victim or
    // restart the timer.
    if (!trap || trap->IsHitTarget || victim == trap->Owner || !frame.Has<PlayerLink>(victim)) return;

    const FixedVector3& jaws = frame.Get<EntityTransform>(contact.Trigger).Position;
    FixedVector3& position = frame.Get<EntityTransform>(victim).Position;
    // Only the horizontal position snaps to the trap. With jaws at (4, 0, 7), a victim at (5, 1,
    // 8) moves to (4, 1, 7).
    position = {jaws.X, position.Y, jaws.Z};
    trap->Timer = frame.Asset(trap->WeaponMantrapCapabilityConfig).TrapHoldTime;
    trap->IsHitTarget = true;
    trap->Victim = victim;
    // Clears the speed the victim came in with, which would otherwise outlast the snap.
    if (auto* mover = frame.Find<CharacterMover>(victim)) mover->Velocity = {};

    // Undone by UnBlockMovingSignal in UpdateEntity, so a sprung trap must live until its timer
    // ends.
    frame.Signal<BlockMovingAllowingVerticalSignal>(victim, true);
    frame.Signal<OnEntityStunSignal>(victim);
    frame.Raise(EventOnPlayerTrapped{contact.Trigger, victim});
}

void WeaponMantrapSystem::ComponentRemoved(SimFrame& frame, EntityHandle character, WeaponInventory& /*inventory*/) {
    for (auto [entity, trap] : frame.Each<Mantrap>()) {
        // Sprung traps are spared, because destroying one here would leave its victim blocked.
        if (trap.Owner == character && !trap.IsHitTarget) frame.Destroy(entity);
    }
}

void WeaponMantrapSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, Mantrap& trap) {
    // The order matters, since the timer of an unsprung trap must not be counted down.
    if (!trap.IsHitTarget || !CountDown(frame, trap.Timer)) return;

    frame.Signal<UnBlockMovingSignal>(trap.Victim);
    // Owner and id are read from the trap, so this has to come before Destroy.
    ReturnLimitedWeapon(frame, trap.Owner, trap.WeaponId);
    frame.Destroy(entity);
}

}  // namespace zovu::simulation
