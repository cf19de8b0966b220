/*
 * Sets the position each frame from the starting position, the curve's height and the offset, so
 * errors in height do not add up. The spin is instead added to the current rotation and normalised
 * against drift; TimeScale affects only the height.
 */
#include "client/views/props/FloatingObjectAnimation.h"

#include "platform/engine/async/Ease.h"
#include "platform/engine/core/Time.h"

namespace zovu::client {

using namespace engine;

void FloatingObjectAnimation::OnUpdate() {
    time_ += Time::Delta() * settings_.TimeScale;
    Object().SetLocalPosition(initialPosition_ + kUp * Height() + settings_.Offset);
    Object().SetLocalRotation(
        (Object().LocalRotation() * Euler(0, settings_.RotateSpeed * Time::Delta(), 0)).normalized());
}

void FloatingObjectAnimation::OnDisable() {
    Object().SetLocalPosition(initialPosition_);
    time_ = 0;
}

float FloatingObjectAnimation::Height() const {
    const std::vector<QVector2D>& keys = settings_.HeightCurve;
    if (keys.empty() || keys.back().x() <= 0) return 0;
    // The last key's time is the period. With the default keys, 2.5 seconds wraps to 0.5, halfway
    // to the key at 1, giving a height of 0.125.
    const float time = Repeat(time_, keys.back().x());
    const auto after = std::ranges::find_if(keys, [time](const QVector2D& key) { return key.x() >= time; });
    const QVector2D before = after == keys.begin() ? *after : *std::prev(after);
    return Lerp(before.y(), after->y(), Eased(Ease::InOutSine, InverseLerp(before.x(), after->x(), time)));
}

}  // namespace zovu::client
