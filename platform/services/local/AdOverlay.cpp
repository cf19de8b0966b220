/*
 * Counts an ad down in real time and publishes the progress and the seconds left as properties.
 */
#include "platform/services/local/AdOverlay.h"

#include <cmath>

#include "platform/engine/core/Time.h"

namespace zovu::services {

using namespace engine;

namespace {

constexpr int kDuration = 5;

}  // namespace

AdOverlay::AdOverlay() : View(UiLayer::Overlay) {
    SetSecondsLeft(kDuration);
    connect(this, &AdOverlay::OnClicked, this, [this] { SetWasClicked(true); });
}

void AdOverlay::OnUpdate() {
    elapsed_ = std::min<float>(elapsed_ + Time::RealDelta(), kDuration);
    SetProgress(elapsed_ / kDuration);
    // Rounded up, so that 0 means watched to the end: after 4.2 of 5 seconds it still says 1.
    // LocalAdNetwork grants the reward on that 0.
    SetSecondsLeft(static_cast<int>(std::ceil(kDuration - elapsed_)));
}

}  // namespace zovu::services

#include "moc_AdOverlay.cpp"
