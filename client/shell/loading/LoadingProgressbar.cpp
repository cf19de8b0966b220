/*
 * Tweens the shown progress towards a clamped target, with Show as the one place that writes both
 * the stored value and the screen.
 */
#include "client/shell/loading/LoadingProgressbar.h"

#include "client/shell/loading/LoadingScreen.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kShortestMoveSeconds = 0.1f;

}  // namespace

void LoadingProgressbar::SetProgress(float value) {
    targetProgress_ = Clamp01(value);
    // A move takes its share of the full-bar duration: at 0.5 s, going from 0.2 to 0.6 takes 0.2
    // s, while a step of 0.02 would take 0.01 s and is raised to 0.1 s.
    const float seconds =
        std::max(animationDuration_ * std::abs(targetProgress_ - currentProgress_), kShortestMoveSeconds);

    StopAnimation();
    progressTween_ = Tween::To(this, currentProgress_, targetProgress_, seconds, [this](float shown) { Show(shown); })
                         .SetEase(animationEase_)
                         .UseRealTime();
}

void LoadingProgressbar::SetProgressInstant(float value) {
    targetProgress_ = Clamp01(value);
    StopAnimation();
    Show(targetProgress_);
}

void LoadingProgressbar::SetAnimationSettings(float duration, Ease ease) {
    animationDuration_ = duration;
    animationEase_ = ease;
}

void LoadingProgressbar::Show(float progress) {
    currentProgress_ = progress;
    Object().Require<LoadingScreen>().SetFillAmount(progress);
}

}  // namespace zovu::client
