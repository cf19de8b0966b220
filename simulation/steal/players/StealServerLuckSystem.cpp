/*
 * Runs down the time in the shared luck singleton, raising an event as whole seconds pass and
 * another when the luck ends.
 */
#include "simulation/steal/players/StealServerLuckSystem.h"

#include "platform/lockstep/math/FixedMath.h"
#include "simulation/schema/steal/LuckEvents.h"
#include "simulation/schema/steal/StealItemComponents.h"

namespace zovu::simulation {

void StealServerLuckSystem::OnStealInit(SimFrame& frame) {
    frame.GetOrAddSingleton<StealServerComponent>();
}

void StealServerLuckSystem::Update(SimFrame& frame) {
    auto& luck = frame.GetOrAddSingleton<StealServerComponent>();
    if (luck.LuckTimeRemaining <= 0) return;

    const int secondsBefore = FloorToInt(luck.LuckTimeRemaining);
    luck.LuckTimeRemaining -= frame.DeltaTime();
    const int seconds = FloorToInt(luck.LuckTimeRemaining);
    // Going from 5.01 to 4.98 changes the floor from 5 to 4 and reports 4. A last step from 0.01
    // to -0.02 gives -1, which is held back: the deactivation event below speaks for it.
    if (seconds != secondsBefore && seconds >= 0) frame.Raise(EventOnStealServerLuckTimerTick{seconds});

    if (luck.LuckTimeRemaining > 0) return;
    luck.LuckLevel = 0;
    frame.Raise(EventOnStealServerLuckDeactivated{});
}

}  // namespace zovu::simulation
