/*
 * Decides for each character which one thing moves it this tick. The checks in `UpdateEntity` run
 * from strongest to weakest: a block, the state of the match, limpness, a finish, a dash or stun,
 * a climb, and last the input. Contacts go to `CharacterContacts` during the move. Sprinting is
 * split with `SprintSystem`: this system says whether the character can sprint, that one answers
 * with a state, and the state sets the speed here.
 */
#include "simulation/match/movement/MovementSystem.h"

#include "platform/lockstep/physics/DynamicBody.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/combat/AttackComponents.h"
#include "simulation/schema/combat/ReactionComponents.h"
#include "simulation/schema/combat/ReactionConfigs.h"
#include "simulation/schema/combat/WeaponConfigs.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/movement/MovementConfigs.h"
#include "simulation/schema/movement/MovementEvents.h"
#include "simulation/schema/steal/StealConfigs.h"
#include "simulation/schema/steal/StealPlayerComponents.h"

namespace zovu::simulation {
namespace {

// Without a kinematic body, or without leave to move vertically, a blocked character is not moved
// at all.
bool FallsWhileBlocked(const SimFrame& frame, EntityHandle entity, const IsBlockMoving& block) {
    const auto* body = frame.Find<DynamicBody>(entity);
    return block.AllowVerticalDirection && body && body->IsKinematic;
}

bool IsLimp(const SimFrame& frame, EntityHandle entity) {
    const auto* health = frame.Find<Health>(entity);
    return frame.Has<IsRagdoll>(entity) || (health && health->Amount <= 0) || IsDead(frame, entity);
}

/// Gives a dashing or a stunned character its speed, and says whether it is one.
bool Propel(const SimFrame& frame, EntityHandle entity, CharacterMover& mover, const EntityTransform& transform) {
    // An attack wins over a stun when both are present.
    if (frame.Has<IsAttack>(entity)) {
        mover.MaxSpeed = frame.Asset(InitDataOf(frame).AttackDurationConfig).AttackMoveSpeed;
        mover.Velocity = transform.Forward() * mover.MaxSpeed;
        return true;
    }
    if (const auto* stun = frame.Find<IsStun>(entity)) {
        mover.MaxSpeed = frame.Asset(InitDataOf(frame).StunConfig).StunLiteStartSpeed;
        mover.Velocity = stun->Direction * mover.MaxSpeed;
        return true;
    }
    return false;
}

// Walking speed comes from the mover's own settings, the two faster ones from the sprint config.
Fixed64 SpeedOfState(const SimFrame& frame, const CharacterMover& mover, MovementState state) {
    if (state == MovementState::Walking) return mover.Settings(frame).MaxSpeed;
    const SprintConfig& config = frame.Asset(InitDataOf(frame).SprintConfig);
    return state == MovementState::Sprinting ? config.SprintSpeed : config.RunSpeed;
}

Fixed64 ChooseMaxSpeed(const SimFrame& frame, EntityHandle entity, const CharacterMover& mover, MovementState state) {
    const auto* thief = frame.Find<StealPlayerInteractionComponent>(entity);
    // The carrying speed is final: neither sprinting nor a boost changes it.
    if (thief && IsCarryingStolenItem(frame, entity)) return frame.Asset(thief->Config).StealMaxSpeed;

    const auto* boost = frame.Find<IsRunBoost>(entity);
    return SpeedOfState(frame, mover, state) * (boost ? boost->RunMultiplier : 1);
}

// Allows one jump from the ground and one in the air. The first sets the flag, but `UpdateEntity`
// clears it in the same tick because the character still counts as grounded. The second sets it in
// the air, where it stays set and refuses a third until the next landing.
void TryJump(SimFrame& frame, EntityHandle entity, PlayerPlatformController& controller, CharacterMover& mover) {
    if (frame.Has<IsAirDrop>(entity) || (controller.HasDoubleJumped && !mover.Grounded)) return;

    // The mover has to ignore the ground check, or the jump in the air would not happen.
    mover.Jump(frame, /*ignoreGrounded=*/true);
    controller.HasDoubleJumped = true;
    frame.Raise(EventOnCharacterJumped{entity});
    if (const auto* link = frame.Find<PlayerLink>(entity)) frame.Raise(EventPlayerJump{link->Player});
}

}  // namespace

void MovementSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, PlayerPlatformController& controller,
                                  CharacterMover& mover, EntityTransform& transform, InputHolder& input) {
    auto* sprint = frame.Find<SprintController>(entity);
    // Cleared before any early return, so that a character held by something else spends no
    // stamina in `SprintSystem`.
    if (sprint) sprint->CanSprint = false;

    if (const auto* block = frame.Find<IsBlockMoving>(entity)) {
        if (FallsWhileBlocked(frame, entity, *block)) mover.Move(frame, entity, {}, &contacts_);
        return;
    }
    // Passes no callbacks, so outside a running match contacts neither kill, nor pick up, nor
    // start a climb.
    if (GlobalsOf(frame).GameController.State != GameState::Running) return mover.Move(frame, entity, {});
    if (IsLimp(frame, entity)) return;
    if (frame.Has<Finished>(entity)) return mover.Move(frame, entity, {}, &contacts_);
    if (Propel(frame, entity, mover, transform)) return mover.Move(frame, entity, transform.Forward(), &contacts_);
    // `UpSystem` sets the height during a climb, and a regular move would work against it.
    if (controller.ClimbUp) return;

    const bool hasDirection = input.MoveDirection != 0;
    if (sprint) {
        sprint->CanSprint = hasDirection;
        // Set anew on each such tick, because a dash or a stun leaves its own speed in the mover.
        mover.MaxSpeed = ChooseMaxSpeed(frame, entity, mover, sprint->State);
    }

    const auto direction = FixedVector3::FromXZ(MovementDirectionHelper::UnpackDirectionFromByte(input.MoveDirection));
    mover.Move(frame, entity, direction, &contacts_);
    if (input.Jump) TryJump(frame, entity, controller, mover);
    // A jump leaves `Grounded` as it is, so one from the ground does not use up the one in the air.
    if (mover.Grounded) controller.HasDoubleJumped = false;
    // Without a direction there is nothing to look along, so the character keeps its last facing.
    if (hasDirection) transform.Rotation = FixedQuaternion::LookRotation(direction);
}

}  // namespace zovu::simulation
