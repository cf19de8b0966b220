/*
 * Sorts the contacts that the mover reports while `MovementSystem` moves a character. Solid
 * contacts update the platform being ridden, then may step on a tile, kill, start a climb or stop
 * an air drop. Trigger contacts lead to finish, lava, respawn points and pickups. Static colliders
 * are told apart by their text tag, entities by components or by the number in their user tag.
 */
#include "simulation/match/movement/CharacterContacts.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "simulation/match/Characters.h"
#include "simulation/match/fallingfloor/FallingFloorTiles.h"
#include "simulation/match/platforms/RidingSystems.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/movement/MovementEvents.h"
#include "simulation/schema/movement/MovementSignals.h"
#include "simulation/schema/movement/Pickups.h"
#include "simulation/schema/movement/PlatformComponents.h"
#include "simulation/schema/steal/StealBaseComponents.h"
#include "simulation/schema/steal/StealPlayerComponents.h"

namespace zovu::simulation {
namespace {

constexpr Fixed64 kMaxClimbContactHeight = 0.5_fx;
// Raw values count in steps of 1/65536, so this is about 0.707.
constexpr Fixed64 kMinClimbFacing = Fixed64::FromRaw(46340);  // the cosine of 45 degrees

// Measures how far the line from the contact to the body's center leans from the vertical. A
// contact straight below gives 0 degrees, one as far aside as it is below gives 45, and one at the
// side 90.
bool IsFloor(const SimFrame& frame, EntityHandle character, const FixedVector3& point) {
    const CharacterMoverConfig& config = frame.Get<CharacterMover>(character).Settings(frame);
    const FixedVector3 center = frame.Get<EntityTransform>(character).Position + config.Offset();
    return Angle(center - point, FixedVector3::Up()) <= config.MaxSlope;
}

// A platform touched from the side changes nothing: it is not ridden, but the motion recorded
// before is not forgotten either.
void NotePlatform(SimFrame& frame, EntityHandle character, const QueryHit& hit) {
    auto& controller = frame.Get<PlayerPlatformController>(character);
    if (!frame.Has<Platform>(hit.Entity)) {
        controller.ForgetPlatformMotion();
    } else if (IsFloor(frame, character, hit.Point)) {
        RecordPlatformContact(frame, controller, hit.Entity);
    }
}

bool IsOwnBaseLaser(const SimFrame& frame, EntityHandle character, EntityHandle touched) {
    if (GlobalsOf(frame).GameMode != GameMode::Steal) return false;
    const auto* link = frame.Find<StealPlayerBaseComponent>(character);
    const auto* base = link ? frame.Find<StealBaseComponent>(link->BaseRef) : nullptr;
    // The link alone is not enough, since a character may be linked to a base that it doesn't own.
    if (!base || base->Owner != character) return false;

    return std::ranges::any_of(
        frame.Resolve(base->Blocking.BlockLasersByFloor),
        [&](const StealBlockingFloorLasers& floor) { return frame.Resolve(floor.Lasers).Contains(touched); });
}

/// Whether the character faces a contact near its feet. What is above that contact is for `UpSystem` to find out.
bool MayStartClimb(const SimFrame& frame, EntityHandle character, const FixedVector3& point) {
    // A climb in progress must not be started again by the contacts it makes.
    if (GlobalsOf(frame).GameMode == GameMode::Steal || frame.Get<PlayerPlatformController>(character).ClimbUp)
        return false;
    const auto& transform = frame.Get<EntityTransform>(character);
    const FixedVector3 toContact = point - transform.Position;
    // The height may be off in either direction, and the facing is compared in the horizontal
    // plane alone. A contact 30 degrees off the forward direction has a cosine of 0.87 and passes,
    // one at 60 degrees has 0.5 and does not.
    return Abs(toContact.Y) <= kMaxClimbContactHeight &&
           Dot(transform.Forward(), toContact.Horizontal().Normalized()) >= kMinClimbFacing;
}

// Any other tag is ignored.
void TouchStaticTrigger(SimFrame& frame, EntityHandle character, const StaticCollider& trigger) {
    if (trigger.Tag == "Finish") {
        frame.Signal<TryPerformFinishSignal>(character);
    } else if (trigger.Tag == "Lava") {
        frame.Signal<CollideWithLavaSignal>(character);
    } else if (trigger.Tag == "RespawnPoint") {
        frame.Signal<ChangeRespawnPositionSignal>(character, trigger.Pose.Position, trigger.Pose.Rotation);
    }
}

}  // namespace

// The order of the checks matters: each early return keeps a contact from starting a climb or
// ending an air drop.
bool CharacterContacts::MoverCollision(SimFrame& frame, EntityHandle character, const QueryHit& hit) {
    NotePlatform(frame, character, hit);

    if (hit.Static) {
        // Other static colliders go on to the climb check below, and are never tested for lasers
        // or the deadly tag.
        if (hit.Static->Tag == "FallingFloorCollider") return StepOnTile(frame, character, *hit.Static);
    } else if (IsOwnBaseLaser(frame, character, hit.Entity)) {
        // Checked before the deadly tag, so the owner's own lasers don't kill even if they carry
        // it.
        return false;
    } else if (hit.UserTag == kDeadlyShapeTag) {
        Kill(frame, character);
        return true;
    }

    if (MayStartClimb(frame, character, hit.Point)) frame.Signal<OnUpCollisionSignal>(character);
    if (frame.Has<IsAirDrop>(character)) frame.Signal<AirDropStopSignal>(character);
    return true;
}

void CharacterContacts::MoverTrigger(SimFrame& frame, EntityHandle character, const QueryHit& hit) {
    if (hit.Static) {
        TouchStaticTrigger(frame, character, *hit.Static);
    } else if (hit.UserTag == kDeadlyShapeTag) {
        Kill(frame, character);
        // Follows the kill, so that a deadly trigger shape is also reported like a static "Lava"
        // trigger.
        frame.Signal<CollideWithLavaSignal>(character);
    } else if (const auto* coin = frame.Find<CoinComponent>(hit.Entity)) {
        // The event reads the coin and therefore goes first: a handler of the signal is free to
        // remove the entity. The same holds for stamina.
        frame.Raise(EventOnCoinsPickUp{hit.Entity, character, coin->Amount});
        frame.Signal<OnCoinPickedUpSignal>(hit.Entity);
    } else if (const auto* stamina = frame.Find<StaminaComponent>(hit.Entity)) {
        frame.Raise(EventOnStaminaPickUp{hit.Entity, character, stamina->Amount});
        frame.Signal<OnStaminaPickedUpSignal>(hit.Entity, character);
    }
}

}  // namespace zovu::simulation
