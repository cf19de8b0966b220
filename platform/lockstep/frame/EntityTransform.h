/*
 * Places an entity in the world by a rotation followed by a translation, and converts points
 * between its own space and the world's.
 */
#pragma once

#include "platform/lockstep/frame/types/MathFields.h"

namespace zovu::lockstep {

struct EntityTransform {
    FixedVector3 Position;
    FixedQuaternion Rotation;

    FixedVector3 Right() const { return Rotation * FixedVector3::Right(); }
    FixedVector3 Up() const { return Rotation * FixedVector3::Up(); }
    FixedVector3 Forward() const { return Rotation * FixedVector3::Forward(); }

    FixedVector3 TransformPoint(const FixedVector3& local) const { return Position + Rotation * local; }
    // Undoes `TransformPoint` in the opposite order: the translation comes off first, then the
    // rotation.
    FixedVector3 InverseTransformPoint(const FixedVector3& world) const {
        return Rotation.Inverse() * (world - Position);
    }

    bool operator==(const EntityTransform&) const = default;
};
ZOVU_FIELDS(EntityTransform, Position, Rotation)
ZOVU_AUTHORABLE(EntityTransform, Position, Rotation)

}  // namespace zovu::lockstep
