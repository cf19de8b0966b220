#pragma once

#include "platform/engine/async/Tween.h"
#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Moves the bar of the loading screen on its object, smoothly and in real time.
class LoadingProgressbar : public engine::Component {
public:
    void SetProgress(float value);
    void SetProgressInstant(float value);
    void ResetProgress() { SetProgressInstant(0); }

    /// `duration` is for the whole length of the bar.
    void SetAnimationSettings(float duration, engine::Ease ease);
    void StopAnimation() { progressTween_.Stop(); }

    float GetCurrentProgress() const { return currentProgress_; }
    float GetTargetProgress() const { return targetProgress_; }
    bool IsAnimating() const { return progressTween_.IsRunning(); }
    bool IsProgressComplete() const { return engine::Approximately(currentProgress_, 1); }

private:
    void Show(float progress);

    float animationDuration_ = 0.5f;
    engine::Ease animationEase_ = engine::Ease::OutQuart;
    float targetProgress_ = 0;
    float currentProgress_ = 0;
    engine::Tween progressTween_;
};

}  // namespace zovu::client
