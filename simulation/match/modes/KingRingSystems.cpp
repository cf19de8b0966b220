/*
 * Runs the rings of King of the Hill and the positions they use. A position goes from the free
 * list to the occupied one when a ring takes it, to the blocked one when the ring leaves, and back
 * to the free one when its blocker runs out. The singleton `KingRingPositions` holds these lists,
 * which the ring system and the blocker system share through a signal. Scoring works apart from
 * them, on trigger contacts and a countdown in each receiver.
 */
#include "simulation/match/modes/KingRingSystems.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/PhysicsQueries.h"
#include "platform/lockstep/physics/ShapeCollider.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/bots/BotSignals.h"
#include "simulation/schema/modes/ModeEvents.h"

namespace zovu::simulation {
namespace {

constexpr Fixed64 kGroundSearchDepth = 10;

void Remove(const ListView<EntityHandle>& list, EntityHandle entity) {
    list.RemoveIf([&](EntityHandle listed) { return listed == entity; });
}

void TellBots(SimFrame& frame) {
    frame.Signal<SendAiEventToAllBotsSignal>(FixedString64("KingRingRespawned"));
}

// Keeps the collider, the event and the list of active rings in step. The event goes out on every
// call, even when the state stays the same.
void SetActive(SimFrame& frame, EntityHandle ring, bool isActive) {
    frame.Get<ShapeCollider>(ring).Enabled = isActive;
    frame.Raise(EventToggleKingRingActivity{ring, isActive});

    const auto activeRings = frame.Resolve(frame.GetOrAddSingleton<KingRingsHolder>().ActiveKingRings);
    if (!isActive) {
        // A ring that is already out gets here again on each retry, when there is nothing left to
        // remove.
        Remove(activeRings, ring);
    } else if (!activeRings.Contains(ring)) {
        // A ring that moves while active is switched on again, so without the check above it would
        // be listed twice.
        activeRings.Add(ring);
    }
}

// Searches along the position's own downward axis, so a tilted marker searches at a tilt. Without
// a hit the ring is placed at the marker itself.
FixedVector3 GroundBelow(SimFrame& frame, EntityHandle position, const KingOfTheHillConfig& config) {
    const auto& transform = frame.Get<EntityTransform>(position);
    const std::optional<QueryHit> ground =
        Raycast(frame, transform.Position, -transform.Up(), kGroundSearchDepth, {config.GroundLayers, QueryFlags::All});
    if (ground) return ground->Point;

    frame.Log().Warning("Doesnt have hit point! Are you sure that king ring position is correct?");
    return transform.Position;
}

// Moves a ring to a free position, or switches it off if there is none. In that case the ring
// keeps its old position and its spent timer, which is why `UpdateEntity` gets here again on the
// next tick.
void ChangeKingRingPosition(SimFrame& frame, EntityHandle entity, KingRing& ring, const KingOfTheHillConfig& config) {
    auto& positions = frame.GetOrAddSingleton<KingRingPositions>();
    const auto free = frame.Resolve(positions.FreePositions);
    const auto occupied = frame.Resolve(positions.OccupiedPosition);
    SetActive(frame, entity, !free.IsEmpty());
    if (free.IsEmpty()) return TellBots(frame);

    // The target is drawn before the old position is given up, and that one goes to the blocked
    // list, so a ring can't land where it already is.
    const EntityHandle target = free[frame.Random().Next(0, free.Count())];
    frame.Get<EntityTransform>(entity).Position = GroundBelow(frame, target, config);
    // A ring that has not been placed yet has no position to give up.
    if (const EntityHandle left = ring.OccupiedPosition) {
        Remove(occupied, left);
        // The signal puts the timer on the position, and the list entry below records its state.
        // Both are undone together when the blocker runs out.
        frame.Signal<BlockKingRingPositionSignal>(left);
        frame.Resolve(positions.BlockPositions).Add(left);
    }
    Remove(free, target);
    occupied.Add(target);
    // Assigns the whole component, so fields not named here go back to their defaults.
    ring = {.OccupiedPosition = target, .ExistTimer = config.RingExistTime};
}

void SetInRing(SimFrame& frame, const TriggerContact& contact, bool isInside) {
    auto* receiver = frame.Find<KingRingReceiver>(contact.Other);
    if (!receiver || !frame.Has<KingRing>(contact.Trigger)) return;

    receiver->InKingRing = isInside;
    // Entering starts a full countdown and leaving discards it, so part of a stay is never carried
    // over to the next one.
    receiver->CollideWithRingTimer = isInside ? KingOfTheHillConfigOf(frame).TimeToGetPoint : 0;
}

}  // namespace

void KingRingSystem::OnGameStarted(SimFrame& frame, GameController& /*gameController*/) {
    const KingOfTheHillConfig& config = KingOfTheHillConfigOf(frame);
    for (int i = 0; i < config.RingsCount; ++i) {
        const EntityHandle ring = frame.Create(config.RingPrefab);
        ChangeKingRingPosition(frame, ring, frame.Get<KingRing>(ring), config);
    }
}

void KingRingSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, KingRing& ring) {
    if (GlobalsOf(frame).GameController.State != GameState::Running) return;

    const KingOfTheHillConfig& config = KingOfTheHillConfigOf(frame);
    ring.ExistTimer -= frame.DeltaTime();
    // Comes before the check for expiry, so listeners also see a last value of zero or below.
    frame.Raise(EventKingRingTimerTick{entity, config.RingExistTime, ring.ExistTimer});
    if (ring.ExistTimer > 0) return;

    ChangeKingRingPosition(frame, entity, ring, config);
    TellBots(frame);
}

void KingRingPositionBlockerSystem::BlockKingRingPosition(SimFrame& frame, EntityHandle entity) {
    frame.Set(entity, KingRingPositionBlocker{KingOfTheHillConfigOf(frame).BlockPositionTime});
}

void KingRingPositionBlockerSystem::UpdateEntity(SimFrame& frame, EntityHandle position,
                                                 KingRingPositionBlocker& blocker) {
    blocker.BlockTimer -= frame.DeltaTime();
    if (blocker.BlockTimer > 0) return;

    // Reached once per block: removing the component ends the updates for this position, and only
    // then can a ring draw it again.
    auto& positions = frame.GetOrAddSingleton<KingRingPositions>();
    frame.Remove<KingRingPositionBlocker>(position);
    Remove(frame.Resolve(positions.BlockPositions), position);
    frame.Resolve(positions.FreePositions).Add(position);
}

void KingRingScorePointsSystem::TriggerEnter(SimFrame& frame, const TriggerContact& contact) {
    SetInRing(frame, contact, true);
}

void KingRingScorePointsSystem::TriggerExit(SimFrame& frame, const TriggerContact& contact) {
    SetInRing(frame, contact, false);
}

void KingRingScorePointsSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, KingRingReceiver& receiver) {
    if (!receiver.InKingRing) return;
    receiver.CollideWithRingTimer -= frame.DeltaTime();
    if (receiver.CollideWithRingTimer > 0) return;

    ++receiver.Points;
    frame.Signal<OnKingOfTheHillPointsChangedSignal>(entity, receiver.Points);
    frame.Raise(EventKingOfTheHillPointsChanged{entity, receiver.Points});
    // Adds to the timer instead of setting it, so the overshoot of a tick is not lost. With 1
    // second per point and a timer that ended at -0.02, the next point takes 0.98 seconds.
    receiver.CollideWithRingTimer += KingOfTheHillConfigOf(frame).TimeToGetPoint;
}

}  // namespace zovu::simulation
