/*
 * Moves the picture's fill and the figure beside it to a clamped fraction, either at once or over
 * a shared duration.
 */
#include "client/views/courses/SkinIconReveal.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kRevealSeconds = 1.2f;

}  // namespace

void SkinIconReveal::SetValue(float fraction) {
    // A tween left running would overwrite the values set below.
    animation_.Stop();
    SetFill(std::clamp(fraction, 0.0f, 1.0f));
    SetFigure(Fill());
}

void SkinIconReveal::Animate(float fraction) {
    const float end = std::clamp(fraction, 0.0f, 1.0f);
    const Tween fill = Tween::To(this, Fill(), end, kRevealSeconds, [this](float value) { SetFill(value); });
    const Tween figure = Tween::To(this, Figure(), end, kRevealSeconds, [this](float value) { SetFigure(value); });
    animation_.Stop();
    // Join runs both tweens side by side, so they end together despite different easing.
    animation_ = Tween::Sequence(this).Append(fill.SetEase(Ease::InOutQuad)).Join(figure.SetEase(Ease::Linear));
}

}  // namespace zovu::client

#include "moc_SkinIconReveal.cpp"
