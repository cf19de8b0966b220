/*
 * Runs a routine that samples the alpha curve frame by frame and writes the result to the object's
 * view. A stopped run leaves the alpha where it was and does not emit OnAnimationComplete, nor
 * does a looping one.
 */
#include "client/shell/widgets/SpriteAlphaController.h"

#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

using namespace engine;

void SpriteAlphaController::StartAlphaAnimation() {
    // Ends an earlier run first, so that two never write the alpha at once.
    StopAlphaAnimation();
    animation_ = Animate();
    emit OnAnimationStart();
}

void SpriteAlphaController::SetAlpha(float alpha) {
    if (auto* view = Object().Get<View>()) view->SetAlpha(Clamp01(alpha));
}

float SpriteAlphaController::GetCurrentAlpha() const {
    const auto* view = Object().Get<View>();
    return view ? view->Alpha() : 0;
}

void SpriteAlphaController::OnEnable() {
    if (settings_.PlayOnEnable) StartAlphaAnimation();
}

Routine SpriteAlphaController::Animate() {
    do {
        // Every cycle takes at least a frame, so a loop without a duration cannot hang.
        float elapsed = 0;
        do {
            SetAlpha(AlphaAt(InverseLerp(0, settings_.AnimationDuration, elapsed)));
            co_await Wait::NextFrame();
            elapsed += Time::Delta();
        } while (elapsed < settings_.AnimationDuration - Time::kTolerance);
        // A frame seldom lands exactly on the end, so the final value is set outright.
        SetAlpha(AlphaAt(1));
        if (settings_.Loop && settings_.LoopDelay > 0) co_await Wait::Seconds(settings_.LoopDelay);
    } while (settings_.Loop);
    emit OnAnimationComplete();
}

float SpriteAlphaController::AlphaAt(float progress) const {
    const std::vector<QVector2D>& curve = settings_.AlphaCurve;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        // The first point at or beyond the progress closes the segment. With points (0, 0), (0.5,
        // 1) and (1, 0), a progress of 0.75 lies halfway along the second segment and gives 0.5.
        if (progress > curve[i].x()) continue;
        return Lerp(curve[i - 1].y(), curve[i].y(), InverseLerp(curve[i - 1].x(), curve[i].x(), progress));
    }
    // Beyond the last point its alpha holds, as it does for a curve of one point.
    return curve.empty() ? 0 : curve.back().y();
}

}  // namespace zovu::client

#include "moc_SpriteAlphaController.cpp"
