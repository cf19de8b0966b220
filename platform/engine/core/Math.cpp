/*
 * Supplies the comparisons, blends, steps and angle conversions that need no template. The angle
 * functions rest on Repeat for wrapping.
 */
#include "platform/engine/core/Math.h"

#include <limits>

namespace zovu::engine {

bool Approximately(float a, float b) {
    // The relative tolerance vanishes near 0. Without this floor, comparing 0 with 0 would fail
    // the strict less-than.
    constexpr float kSmallest = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kSmallest);
}

QColor LerpUnclamped(const QColor& from, const QColor& to, float t) {
    // With t outside [0, 1] a channel could leave the range that a colour accepts, so each is
    // clamped.
    const auto channel = [t](float a, float b) { return Clamp01(LerpUnclamped(a, b, t)); };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}

QQuaternion LerpUnclamped(const QQuaternion& from, const QQuaternion& to, float t) {
    return QQuaternion::slerp(from, to, t).normalized();
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

QVector3D MoveTowards(const QVector3D& current, const QVector3D& target, float maxStep) {
    const float distance = current.distanceToPoint(target);
    // The floor of 0 catches equal points even when maxStep is negative, so the division never
    // meets a zero distance. A negative step moves away from the target.
    return distance <= std::max(maxStep, 0.0f) ? target : current + (target - current) * (maxStep / distance);
}

float Repeat(float value, float length) {
    // Rounding down handles negative values too: -30 with length 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land a tiny negative value exactly on length, which must become 0 to stay
    // inside the range.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    return turn > 180 ? turn - 360 : turn;
}

QVector3D EulerAngles(const QQuaternion& rotation) {
    const QVector3D angles = rotation.toEulerAngles();
    return {Repeat(angles.x(), 360), Repeat(angles.y(), 360), Repeat(angles.z(), 360)};
}

QQuaternion LookRotation(const QVector3D& forward, const QVector3D& up) {
    return QQuaternion::fromDirection(forward.normalized(), up).normalized();
}

}  // namespace zovu::engine
