/*
 * Mirrors the scene's timer as text, driven by its signal.
 */
#include "client/views/timers/LevelTimerView.h"

#include "client/views/ClockText.h"
#include "client/views/timers/LevelTimer.h"

namespace zovu::client {

void LevelTimerView::OnStart() {
    const auto& timer = Object().Scene().Require<LevelTimer>();
    connect(&timer, &LevelTimer::OnTimerTick, this, &LevelTimerView::ShowTime);
    // The signal comes only with a change of second, so the current value is shown at once.
    ShowTime(timer.Seconds());
}

void LevelTimerView::ShowTime(int seconds) {
    SetText(ClockText(seconds));
}

}  // namespace zovu::client

#include "moc_LevelTimerView.cpp"
