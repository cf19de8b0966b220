/*
 * Runs the two timers of a base's laser lock. A lock starts only while neither timer is running,
 * takes its length from the rebirth ladder and lights the lasers of the lowest floors. It ends
 * when the countdown runs out or when DeactivateBlocking is called directly. The timer functions
 * are meant to be called once per tick while their own timer is above zero, and they need an
 * entity that has a StealBaseComponent.
 */
#include "simulation/steal/bases/StealBaseBlockingHelper.h"

#include "platform/lockstep/math/FixedMath.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/steal/StealBaseEvents.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "simulation/schema/steal/StealRebirthConfig.h"
#include "simulation/schema/steal/StealSignals.h"
#include "simulation/steal/StealMode.h"
#include "simulation/steal/bases/StealBaseHelper.h"
#include "simulation/steal/players/StealPlayerHelper.h"

namespace zovu::simulation {

namespace {

/// The floors whose lasers light. A base without any active floor still locks its ground floor.
int GetActiveFloorsCount(const SimFrame& frame, const StealBaseComponent& base) {
    if (base.ActiveFloors != 0) return base.ActiveFloors;
    const int slotCount =
        StealPlayerHelper::SlotCountAt(frame, base.Owner, StealPlayerHelper::RebirthCountOf(frame, base.Owner));
    return 1 + slotCount / StealBaseHelper::kSlotsPerFloor;
}

/// Lights the lasers of the lowest floors and puts out the others.
void SetLasersForActiveFloors(SimFrame& frame, EntityHandle base, EntityHandle character, int floors) {
    const auto lasersByFloor = frame.Resolve(frame.Get<StealBaseComponent>(base).Blocking.BlockLasersByFloor);
    for (int floor = 0; floor < lasersByFloor.Count(); ++floor) {
        // With 2 floors out of 3, floors 0 and 1 light up and floor 2 goes dark. A count of 0 puts
        // out every laser, which is how DeactivateBlocking uses it.
        const bool isLit = floor < floors;
        for (const EntityHandle laser : frame.Resolve(lasersByFloor[floor].Lasers)) {
            StealBaseHelper::SetPartEnabled<StealBlockingLaserComponent>(frame, laser, isLit);
            // Raised for each laser on each call, even if its state has not changed.
            frame.Raise(EventOnStealBaseBlockingLaserStateChanged{base, laser, character, PlayerOf(frame, character),
                                                                  static_cast<uint8_t>(floor), isLit});
        }
    }
}

void ActivateBlocking(SimFrame& frame, EntityHandle baseEntity, EntityHandle character, Fixed64 duration,
                      bool isFirstBlock) {
    auto& base = frame.Get<StealBaseComponent>(baseEntity);
    // Set before the signal goes out, so that its listeners already find the base locked.
    base.Blocking.BlockTimer = duration;
    SetLasersForActiveFloors(frame, baseEntity, base.Owner, GetActiveFloorsCount(frame, base));
    frame.Signal<OnBaseBlockingActivatedSignal>(baseEntity, character, duration);
    // The third flag is false for the lock given on joining, which carries the rule that this one
    // does not notify the player.
    frame.Raise(EventOnStealBaseBlockingActivated{baseEntity, character, PlayerOf(frame, character), !isFirstBlock,
                                                  duration, duration});
}

}  // namespace

void StealBaseBlockingHelper::TryActivateBlocking(SimFrame& frame, EntityHandle baseEntity, EntityHandle character,
                                                  bool isFirstBlock) {
    const auto* base = frame.Find<StealBaseComponent>(baseEntity);
    if (!base) return;
    const auto refuse = [&](StealBaseBlockingError error) {
        frame.Raise(EventOnStealBaseBlockingFailed{baseEntity, character, error});
    };
    // This test comes first, so a base with both timers running reports AlreadyBlocked.
    if (base->Blocking.BlockTimer > 0) return refuse(StealBaseBlockingError::AlreadyBlocked);
    if (base->Blocking.BlockImpossibleTimer > 0) return refuse(StealBaseBlockingError::ForceUnblocked);

    const auto* ladder = FindStealConfig(frame, &StealSettings::StealRebirthConfig);
    const auto* progression = frame.Find<StealPlayerProgressionComponent>(character);
    // These cases end without a failure event. The first lock does not read the progression, but a
    // later one does, so it must not get past this line without it.
    if (!ladder || (!isFirstBlock && !progression)) return;
    const Fixed64 duration =
        isFirstBlock ? ladder->InitialBaseBlockTime : ladder->GetBlockTimer(progression->RebirthCount);
    // Beyond the ladder's end GetBlockTimer gives 0: with 3 entries, a rebirth count of 3 starts
    // no lock and raises nothing.
    if (duration > 0) ActivateBlocking(frame, baseEntity, character, duration, isFirstBlock);
}

void StealBaseBlockingHelper::DeactivateBlocking(SimFrame& frame, EntityHandle base, EntityHandle character) {
    // Does not ask whether a lock was running, so a call on an open base still sends the signal
    // and the events.
    frame.Get<StealBaseComponent>(base).Blocking.BlockTimer = 0;
    SetLasersForActiveFloors(frame, base, character, 0);
    frame.Signal<OnBaseBlockingDeactivatedSignal>(base, character);
    frame.Raise(EventOnStealBaseBlockingDeactivated{base, character, PlayerOf(frame, character)});
}

void StealBaseBlockingHelper::ProcessBlockingTimer(SimFrame& frame, EntityHandle baseEntity) {
    auto& base = frame.Get<StealBaseComponent>(baseEntity);
    Fixed64& timer = base.Blocking.BlockTimer;
    timer -= frame.DeltaTime();
    // Comes before the test for the end, so the last value may be below zero: 0.02 left and a step
    // of 0.05 report -0.03.
    frame.Raise(EventOnStealBaseBlockingTimerTick{baseEntity, base.Owner, PlayerOf(frame, base.Owner), timer});
    if (timer <= 0) DeactivateBlocking(frame, baseEntity, base.Owner);
}

void StealBaseBlockingHelper::ProcessForceUnblockingTimer(SimFrame& frame, EntityHandle base) {
    Fixed64& timer = frame.Get<StealBaseComponent>(base).Blocking.BlockImpossibleTimer;
    const int secondsBefore = FloorToInt(timer);
    timer = Max(timer - frame.DeltaTime(), 0);
    // Reports only when the whole second changes: from 3.02 to 2.97 the floor drops from 3 to 2
    // and the event carries 2, while from 2.97 to 2.92 nothing is raised.
    if (FloorToInt(timer) != secondsBefore)
        frame.Raise(EventOnStealBaseForceBlockingDeactivateTimerTick{base, FloorToInt(timer)});
    // Max stops the timer at exactly 0, so equality is enough. A further call at 0 would raise the
    // event again.
    if (timer == 0) frame.Raise(EventOnStealBaseForceBlockingDeactivateEnded{base});
}

}  // namespace zovu::simulation
