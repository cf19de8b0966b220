/*
 * Converts vectors, rotations and single numbers between the simulation's fixed point and the
 * scene's floats.
 */
#pragma once

#include <QQuaternion>
#include <cmath>

#include <QVector3D>

#include "platform/lockstep/math/FixedQuaternion.h"

// Between the simulation's numbers and the scene's.
namespace zovu::client {

inline QVector3D ToVector(const lockstep::FixedVector3& vector) {
    return {vector.X.ToFloat(), vector.Y.ToFloat(), vector.Z.ToFloat()};
}

inline QQuaternion ToRotation(const lockstep::FixedQuaternion& rotation) {
    // QQuaternion takes the scalar part first. Normalizing removes the small error in length left
    // by the conversion, so that the conjugate serves as the inverse.
    return QQuaternion(rotation.W.ToFloat(), rotation.X.ToFloat(), rotation.Y.ToFloat(), rotation.Z.ToFloat())
        .normalized();
}

inline lockstep::Fixed64 ToFixed(float value) {
    // The raw value of 1 is the scale, so this follows the type's precision: if it were 65536, 0.5
    // would become 32768. The product is taken in double and rounded to the nearest raw step.
    return lockstep::Fixed64::FromRaw(std::llround(static_cast<double>(value) * lockstep::Fixed64(1).Raw));
}

inline lockstep::FixedVector3 ToFixed(const QVector3D& vector) {
    return {ToFixed(vector.x()), ToFixed(vector.y()), ToFixed(vector.z())};
}

}  // namespace zovu::client
