#pragma once

#include "platform/lockstep/frame/types/Describe.h"
#include "platform/lockstep/math/FixedCurve.h"
#include "platform/lockstep/math/FixedQuaternion.h"
#include "platform/lockstep/math/FixedVector2.h"
#include "platform/lockstep/math/FixedVector3.h"
#include "platform/lockstep/math/SimRandom.h"

namespace zovu::lockstep {

class ContentValue;

ZOVU_FIELDS(FixedVector2, X, Y)
ZOVU_FIELDS(FixedVector3, X, Y, Z)
ZOVU_FIELDS(FixedQuaternion, X, Y, Z, W)
ZOVU_FIELDS(FixedCurveKey, Time, Value, InTangent, OutTangent)
ZOVU_FIELDS(FixedCurve, Keys)
ZOVU_FIELDS(SimRandom, State, Increment)

/// `[x, y]`
void ReadContent(const ContentValue& content, FixedVector2& value);
/// `[x, y, z]`, or `"@node"` for a map node's position.
void ReadContent(const ContentValue& content, FixedVector3& value);
/// Euler angles in degrees, or `"@node"` for a map node's rotation.
void ReadContent(const ContentValue& content, FixedQuaternion& value);
/// `[[time, value], ...]` joined by straight lines; a key `[time, value, slope]` is passed smoothly at that slope.
void ReadContent(const ContentValue& content, FixedCurve& value);

}  // namespace zovu::lockstep
