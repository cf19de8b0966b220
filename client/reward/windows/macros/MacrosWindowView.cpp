/*
 * Switches the panel by name and passes a tap on to the controller only while the ready panel
 * shows.
 */
#include "client/reward/windows/macros/MacrosWindowView.h"

#include <cmath>

namespace zovu::client::reward::windows {

void MacrosWindowView::Wake() {
    BaseWindowView::Wake();
    ShowReady();
}

void MacrosWindowView::ShowTimer(float remainingSeconds) {
    // The controller calls this only with a cooldown above zero, so its countdown ends at 1 and
    // never reads 0.
    const auto seconds = static_cast<std::int64_t>(std::ceil(remainingSeconds));
    SetTimerText(engine::Term(timerTerm).With("SECONDS", seconds));
    SetActiveState("timer");
}

void MacrosWindowView::ClickShowAd() {
    // A grey button takes no taps, whatever QML let through.
    if (IsButtonInteractable()) emit OnShowInterstitialButtonClicked();
}

}  // namespace zovu::client::reward::windows

#include "moc_MacrosWindowView.cpp"
