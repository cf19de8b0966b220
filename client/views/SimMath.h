#pragma once

#include <QQuaternion>
#include <QVector3D>

#include "platform/lockstep/math/FixedQuaternion.h"

// From the simulation's numbers to the scene's.
namespace zovu::client {

inline QVector3D ToVector(const lockstep::FixedVector3& vector) {
    return {vector.X.ToFloat(), vector.Y.ToFloat(), vector.Z.ToFloat()};
}

inline QQuaternion ToRotation(const lockstep::FixedQuaternion& rotation) {
    return QQuaternion(rotation.W.ToFloat(), rotation.X.ToFloat(), rotation.Y.ToFloat(), rotation.Z.ToFloat())
        .normalized();
}

}  // namespace zovu::client
