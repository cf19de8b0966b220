/*
 * Fades a label between alpha 0 and 1 and keeps the wanted state in isVisible_, apart from the
 * fade that may still be running.
 */
#include "client/views/distance/DistanceOptimizeController.h"

namespace zovu::client {

using namespace engine;

DistanceOptimizeController::DistanceOptimizeController(const OptimizeConfig& config) : config_(config) {
    SetAlpha(0);
}

void DistanceOptimizeController::ToggleVisibility(bool visible) {
    if (visible != isVisible_ && !IsTransitioning()) ChangeVisibility(visible);
}

void DistanceOptimizeController::ChangeVisibility(bool visible) {
    isVisible_ = visible;
    // An inactive object has nothing on screen to fade out, so recording the state is enough.
    if (!visible && !Object().IsActiveInHierarchy()) return;
    SetShown(true);
    fade_.Stop();
    fade_ = Tween::To(this, Alpha(), visible ? 1 : 0, config_.FadeDuration, [this](float alpha) { SetAlpha(alpha); });
    // Hiding waits for the fade's end, as it deactivates the object.
    if (!visible) fade_.OnComplete([this] { SetShown(false); });
}

void DistanceOptimizeController::ChangeVisibilityAtOnce(bool visible) {
    isVisible_ = visible;
    fade_.Stop();
    SetAlpha(visible ? 1 : 0);
    SetShown(visible);
}

}  // namespace zovu::client

#include "moc_DistanceOptimizeController.cpp"
