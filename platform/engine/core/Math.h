#pragma once

#include <QColor>
#include <QQuaternion>
#include <algorithm>
#include <cmath>

#include <QVector3D>

// The world is left-handed: +X right, +Y up, +Z forward. Angles are in degrees.
namespace zovu::engine {

inline constexpr QVector3D kRight{1, 0, 0};
inline constexpr QVector3D kUp{0, 1, 0};
inline constexpr QVector3D kForward{0, 0, 1};
inline constexpr QVector3D kOne{1, 1, 1};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Equal but for rounding.
bool Approximately(float a, float b);

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return static_cast<T>(from + (to - from) * t);
}
QColor LerpUnclamped(const QColor& from, const QColor& to, float t);
QQuaternion LerpUnclamped(const QQuaternion& from, const QQuaternion& to, float t);

/// For numbers, vectors, colours and rotations (by the shortest arc), with t clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the two, clamped to [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);

float MoveTowards(float current, float target, float maxStep);
QVector3D MoveTowards(const QVector3D& current, const QVector3D& target, float maxStep);

/// A critically damped spring that covers most of the way in `smoothTime`. `velocity` is its state between calls.
template <class T>
T SmoothDamp(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - drift * omega) * decay;
    return target + (offset + drift) * decay;
}

/// Wraps the value into [0, length).
float Repeat(float value, float length);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

/// Turns about Z, then X, then Y.
inline QQuaternion Euler(const QVector3D& angles) {
    return QQuaternion::fromEulerAngles(angles);
}
inline QQuaternion Euler(float x, float y, float z) {
    return QQuaternion::fromEulerAngles(x, y, z);
}

/// The inverse of Euler, with each angle in [0, 360).
QVector3D EulerAngles(const QQuaternion& rotation);

/// The rotation that turns +Z into `forward`; no rotation for a zero vector.
QQuaternion LookRotation(const QVector3D& forward, const QVector3D& up = kUp);

}  // namespace zovu::engine
