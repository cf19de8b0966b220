/*
 * Feeds one display method from three sources: the configured duration on creation, the tick
 * events after that, and the verified state once the simulation is there.
 */
#include "client/views/timers/GameTimerView.h"

#include "client/session/SimEvents.h"
#include "client/views/ClockText.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/match/MatchEvents.h"

namespace zovu::client {

using namespace simulation;

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kLastSeconds = 10;

}  // namespace

void GameTimerView::OnCreate() {
    ShowTime(FloorToInt(ZovuSim::InitData().GameDuration));
    Subscribe<EventOnGameTimerTick>(this, [this](const EventOnGameTimerTick& tick) { ShowTime(tick.CurrentValue); });
    // A player who joins a running match has missed the ticks so far.
    WaitForSimAndInitialize(this, [this](SimGame& game) {
        const Fixed64 duration = InitDataOf(game.Verified()).GameDuration;
        // Both sides are floored before the subtraction: 300.5 less 12.7 gives 300 - 12 = 288,
        // where flooring the difference would give 287.
        ShowTime(FloorToInt(Floor(duration) - Floor(GlobalsOf(game.Verified()).GameController.GameTimer)));
    });
}

void GameTimerView::ShowTime(int seconds) {
    SetText(ClockText(seconds % kSecondsPerHour));
    // This tests the full count, not the remainder shown: at 3605 seconds the text is made from 5,
    // but the flag stays off.
    SetIsRunningOut(seconds <= kLastSeconds);
}

}  // namespace zovu::client

#include "moc_GameTimerView.cpp"
