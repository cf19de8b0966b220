/*
 * Fires a rope as a single raycast and then keeps the resulting rope entity up to date until it
 * ends. A shot either misses, stops at something that can't be caught, or catches a character, and
 * only a catch stuns, sets a joint and can drag the shooter. Timeout, loss or death of either
 * character, and a weapon change go through DestroyRope, which undoes the catch and signals the
 * end. WeaponPullRopeSystem answers that signal by ending the shooter's use of the weapon.
 */
#include "simulation/combat/attacks/PullRopeSystem.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/DynamicBody.h"
#include "platform/lockstep/physics/PhysicsQueries.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/combat/weapons/Weapons.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/combat/ReactionComponents.h"
#include "simulation/schema/combat/ReactionSignals.h"
#include "simulation/schema/match/CharacterComponents.h"

namespace zovu::simulation {
namespace {

// Lifetime of a rope that caught nobody, whether it missed or stopped at an obstacle. Catch
// replaces it with the configured duration.
constexpr Fixed64 kMissedRopeSeconds = 0.5_fx;
constexpr Fixed64 kCatchPunch = 100;
constexpr Fixed64 kSnagRadius = Fixed64::FromRaw(6553);

// Gives null both for an entity without joints and for an empty joint list, so callers must test
// the result.
DistanceJoint* FirstJoint(SimFrame& frame, EntityHandle entity) {
    const auto* joints = frame.Find<BodyJoints>(entity);
    return joints && !frame.Resolve(joints->Joints).IsEmpty() ? &frame.Resolve(joints->Joints)[0] : nullptr;
}

/// The camera looks past the muzzle, so a rope that hits nothing ends on the way to what the player aimed at.
FixedVector3 PointTowardAimLine(const FixedVector3& muzzle, const FixedVector3& aim, const FixedVector3& camera,
                                Fixed64 length) {
    // With the camera 3 behind the muzzle and a length of 10, this point lies 13 from the camera
    // along its line of sight. The next step sets the rope's end exactly 10 from the muzzle in
    // that direction.
    const FixedVector3 onAimLine = camera + (aim - camera).Normalized() * (Distance(muzzle, camera) + length);
    return muzzle + (onAimLine - muzzle).Normalized() * length;
}

void Catch(SimFrame& frame, PullRope& rope, EntityHandle target, const FixedVector3& direction) {
    rope.IsHitTarget = true;
    rope.Target = target;
    rope.TargetAnchor = frame.Get<EntityTransform>(target).Position;
    // Set before the stun is signalled below, which takes its duration from this timer so that
    // stun and rope run out together.
    rope.Timer = frame.Asset(rope.WeaponPullRopeCapabilityConfig).Duration;

    frame.Signal<OnEntityStunSignal>(target);
    frame.Signal<AddStunWithDurationSignal>(target, direction * kCatchPunch, rope.Timer);
    // The joint belongs to the target and connects back to the shooter. DestroyRope finds it by
    // the same lookup, so both must go on using the first joint.
    if (DistanceJoint* joint = FirstJoint(frame, target)) *joint = {rope.Owner, 0, Max(rope.Distance, 0), true};
}

/// Each collider that the target snags on tugs at the shooter once.
void DragShooter(SimFrame& frame, const PullRope& rope, const EntityTransform& shooter, const EntityTransform& target) {
    auto* mover = frame.Find<CharacterMover>(rope.Owner);
    // An owner without a mover can't be dragged, and the rope simply goes on.
    if (!mover) return;

    const QueryFilter filter{frame.Asset(rope.WeaponPullRopeCapabilityConfig).AttackLayers, QueryFlags::All,
                             rope.Target};
    // The overlaps are counted once, before the shooter moves, so the moves below don't change the
    // number of tugs. The target's own shapes are left out by the filter.
    for (size_t snags = OverlapSphere(frame, target.Position, kSnagRadius, filter).size(); snags > 0; --snags) {
        // Worked out anew for each tug, because Move may have shifted the shooter since the last
        // one.
        const FixedVector3 toTarget = target.Position - shooter.Position;
        // The pull grows with the shooter's present speed, so a shooter at rest gains no velocity
        // here.
        mover->Velocity += toTarget * mover->Velocity.Length();
        mover->Move(frame, rope.Owner, toTarget.Horizontal().Normalized());
    }
}

void DestroyRope(SimFrame& frame, EntityHandle entity, const PullRope& rope) {
    // A rope that caught nobody has an empty target, and then there is no joint to release.
    if (DistanceJoint* joint = FirstJoint(frame, rope.Target)) {
        joint->ConnectedEntity = {};
        joint->Enabled = false;
    }
    // The timer holds what is left of the rope's time. If a 3 second rope is dropped after 1
    // second, 2 seconds are passed on.
    frame.Signal<ReduceStunDurationSignal>(rope.Target, rope.Timer);
    // Must come before Destroy, as the handler still reads the owner from the rope.
    frame.Signal<OnPullRopeDestroyedSignal>(entity);
    frame.Destroy(entity);
}

}  // namespace

void WeaponPullRopeSystem::PerformPullRopeAttack(SimFrame& frame, EntityHandle shooter, FixedVector3 aimPosition,
                                                 FixedVector3 cameraPosition,
                                                 ConfigRef<WeaponPullRopeCapabilityConfig> capability) {
    const WeaponPullRopeCapabilityConfig& config = frame.Asset(capability);
    const FixedVector3 muzzle = PointInFront(frame.Get<EntityTransform>(shooter), config);
    const FixedVector3 direction = (aimPosition - muzzle).Normalized();
    const EntityHandle entity = frame.Create(config.RopeEntityPrototype);
    PullRope rope{.WeaponPullRopeCapabilityConfig = capability,
                  .Owner = shooter,
                  .Distance = config.Distance,
                  .Timer = kMissedRopeSeconds,
                  .OwnerAnchor = muzzle};

    // The shooter is not excluded from the ray, so the catch test below has to rule it out. A ray
    // that meets the shooter merely ends at that point.
    const std::optional<QueryHit> hit =
        Raycast(frame, muzzle, direction, config.Distance, {config.AttackLayers, QueryFlags::All});
    if (!hit) {
        rope.TargetAnchor = PointTowardAimLine(muzzle, aimPosition, cameraPosition, config.Distance);
    } else if (hit->Entity != shooter && (frame.Has<Stunable>(hit->Entity) || frame.Has<PlayerLink>(hit->Entity))) {
        Catch(frame, rope, hit->Entity, direction);
    } else {
        rope.TargetAnchor = hit->Point;
    }
    // Added last, since Catch works on the local copy and its changes reach the entity only
    // through this line.
    frame.Add(entity, rope);
}

void WeaponPullRopeSystem::OnPullRopeDestroyed(SimFrame& frame, EntityHandle rope) {
    EndUse(frame, frame.Get<PullRope>(rope).Owner);
}

// Putting the weapon away drops the character's ropes at once, including those that caught nobody.
void WeaponPullRopeSystem::ChangeEquippedWeapon(SimFrame& frame, EntityHandle character, EquippedWeapon, uint8_t) {
    for (auto [entity, rope] : frame.Each<PullRope>()) {
        if (rope.Owner == character) DestroyRope(frame, entity, rope);
    }
}

void PullRopeSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, PullRope& rope) {
    if (CountDown(frame, rope.Timer)) return DestroyRope(frame, entity, rope);

    const WeaponPullRopeCapabilityConfig& config = frame.Asset(rope.WeaponPullRopeCapabilityConfig);
    const auto* shooter = frame.Find<EntityTransform>(rope.Owner);
    const auto* target = frame.Find<EntityTransform>(rope.Target);
    // Done for a rope without a target too, so its near end follows the shooter while its far end
    // stays where the shot put it.
    if (shooter) rope.OwnerAnchor = PointInFront(*shooter, config);
    if (!rope.IsHitTarget) return;
    // Checked every tick, because either character may die or vanish while the rope holds. The
    // pointers are tested first and are relied on below.
    if (!shooter || !target || IsDead(frame, rope.Owner) || IsDead(frame, rope.Target))
        return DestroyRope(frame, entity, rope);

    rope.TargetAnchor = PointInFront(*target, config);
    const bool hasBodies = frame.Has<DynamicBody>(rope.Owner) && frame.Has<DynamicBody>(rope.Target);
    // The rope is slack up to its length. At a length of 10, characters 12 apart cause a drag and
    // characters 10 apart don't.
    if (hasBodies && Distance(shooter->Position, target->Position) > rope.Distance)
        DragShooter(frame, rope, *shooter, *target);
}

}  // namespace zovu::simulation
