#pragma once

#include <array>
#include <span>

#include "platform/lockstep/math/FixedVector3.h"

namespace zovu::lockstep {

/// Of the corners of a patch, which four to keep: the deepest against the normal, the one farthest from it, and the two
/// that reach farthest to either side of the line between those. The first of equals wins.
inline std::array<size_t, 4> ChooseFourCorners(std::span<const FixedVector3> corners, const FixedVector3& normal) {
    const auto greatest = [&](auto measure) {
        size_t best = 0;
        auto most = measure(corners[0]);
        for (size_t i = 1; i < corners.size(); ++i) {
            const auto measured = measure(corners[i]);
            if (most < measured) {
                best = i;
                most = measured;
            }
        }
        return best;
    };
    // A slight slant decides between corners that are equally deep, so that a resting box keeps the same four.
    constexpr FixedVector3 kSlant{0.031_fx, 0.023_fx, 0.013_fx};
    const size_t deepest = greatest([&](const FixedVector3& corner) { return RoundedDot(corner, kSlant - normal); });
    const FixedVector3& from = corners[deepest];
    const size_t opposite = greatest([&](const FixedVector3& corner) { return DistanceSquared(corner, from); });
    const FixedVector3 across = RoundedCross(corners[opposite] - from, normal);
    return {deepest, opposite, greatest([&](const FixedVector3& corner) { return RoundedDot(corner, across); }),
            greatest([&](const FixedVector3& corner) { return -RoundedDot(corner, across); })};
}

}  // namespace zovu::lockstep
