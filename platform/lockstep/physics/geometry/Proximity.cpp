#include "platform/lockstep/physics/geometry/Proximity.h"

namespace zovu::lockstep {
namespace {

bool IsLongerThan(const FixedVector3& v, Fixed64 length) {
    return ExactDot(v, v).Raw() > Product(length, length).Raw();
}

/// A fraction of two sums, clamped to [0, 1].
Fixed64 Fraction(ProductSum part, ProductSum whole) {
    return Clamp01(Fixed64::FromRaw(part.Raw()) / Fixed64::FromRaw(whole.Raw()));
}

struct Segment {
    FixedVector3 Start;
    FixedVector3 Span;

    static Segment CoreOf(const PlacedShape& round) {
        const FixedVector3 half = round.HalfSegment();
        return {round.Center - half, half + half};
    }

    FixedVector3 At(Fixed64 t) const { return Start + RoundedScale(Span, t); }
    FixedVector3 NearestTo(const FixedVector3& point) const {
        return At(Fraction(ExactDot(point - Start, Span), ExactDot(Span, Span)));
    }
};

std::optional<Proximity> AgainstRound(const PlacedShape& round, const PlacedShape& other, Fixed64 margin) {
    const Segment own = Segment::CoreOf(round);
    const Segment theirs = Segment::CoreOf(other);

    // Start where the endless lines come nearest, or at the lower end if they are parallel, and clamp to each in turn.
    const FixedVector3 across = RoundedCross(own.Span, theirs.Span);
    const Fixed64 t =
        Fraction(ExactDot(RoundedCross(theirs.Start - own.Start, theirs.Span), across), ExactDot(across, across));
    const FixedVector3 onTheirs = theirs.NearestTo(own.At(t));
    const FixedVector3 gap = own.NearestTo(onTheirs) - onTheirs;
    const Fixed64 radii = round.Radius + other.Radius;
    if (IsLongerThan(gap, radii + margin)) return std::nullopt;

    // Cores that meet give no direction, and sideways is the way out that suits two characters on one spot. A
    // sphere looks the same however it has spun, and so goes out the same way whatever its spin.
    const FixedVector3 sideways = round.Type == ShapeType::Sphere ? FixedVector3{1, 0, 0} : round.Rotation.Axes[0];
    const FixedVector3 normal = IsLongerThan(gap, 0.001_fx) ? gap.Normalized() : sideways;
    return Proximity{onTheirs + RoundedScale(normal, other.Radius), normal, RoundedDot(gap, normal) - radii};
}

FixedVector3 ClampToBox(const FixedVector3& point, const FixedVector3& half) {
    return Max(-half, Min(point, half));
}

/// The first point of a segment that is nearest to a box about the origin. The slope of the squared distance rises
/// along the segment and is linear between the planes of the faces, so its zero is bracketed and then interpolated.
FixedVector3 NearestToBox(const Segment& segment, const FixedVector3& half) {
    const auto slopeAt = [&](Fixed64 t) {
        const FixedVector3 point = segment.At(t);
        return RoundedDot(point - ClampToBox(point, half), segment.Span);
    };
    constexpr Fixed64 kLevel = -0.0005_fx;
    Fixed64 low = 0, lowSlope = slopeAt(low);
    if (lowSlope >= kLevel) return segment.Start;
    Fixed64 high = 1, highSlope = slopeAt(high);
    if (highSlope < kLevel) return segment.At(high);

    for (int axis = 0; axis < 3; ++axis) {
        for (const Fixed64 face : {-half[axis], half[axis]}) {
            const Fixed64 t = (face - segment.Start[axis]) / segment.Span[axis];
            if (t <= low || t >= high) continue;
            const Fixed64 slope = slopeAt(t);
            (slope < kLevel ? low : high) = t;
            (slope < kLevel ? lowSlope : highSlope) = slope;
        }
    }
    return segment.At(Lerp(low, high, lowSlope / (lowSlope - highSlope)));
}

/// For a core that reaches into the box: the face through which it gets out soonest. All in the box's space.
Proximity ShortestWayOut(const Segment& core, const FixedVector3& inside, const FixedVector3& half) {
    const FixedVector3 middle = core.At(0.5_fx);
    Proximity best{.Separation = kFixedMin};
    for (const int axis : {1, 0, 2}) {
        const Fixed64 separation = Abs(middle[axis]) - Abs(core.Span[axis]) * 0.5_fx - half[axis];
        if (separation <= best.Separation) continue;
        best = {.Point = inside, .Separation = separation};
        best.Normal[axis] = Sign(middle[axis]);
        best.Point[axis] = half[axis] * Sign(middle[axis]);
    }
    return best;
}

std::optional<Proximity> AgainstBox(const PlacedShape& round, const PlacedShape& box, Fixed64 margin) {
    const bool isAligned = box.IsAxisAligned();
    Segment core{box.ToLocal(round.Center, isAligned)};
    FixedVector3 nearest = core.Start;
    if (round.Type == ShapeType::Capsule) {
        const FixedVector3 half = isAligned ? round.HalfSegment() : box.Rotation.Unrotate(round.HalfSegment());
        core = {core.Start - half, half + half};
        nearest = NearestToBox(core, box.HalfExtents);
    }
    Proximity local{.Point = ClampToBox(nearest, box.HalfExtents)};
    const FixedVector3 gap = nearest - local.Point;
    if (IsLongerThan(gap, round.Radius + margin)) return std::nullopt;

    if (IsLongerThan(gap, 0.002_fx)) {
        local.Normal = gap.Normalized();
        local.Separation = RoundedDot(gap, local.Normal);
    } else {
        local = ShortestWayOut(core, local.Point, box.HalfExtents);
    }
    return Proximity{box.ToWorld(local.Point, isAligned), isAligned ? local.Normal : box.Rotation * local.Normal,
                     local.Separation - round.Radius};
}

}  // namespace

std::optional<Proximity> MeasureRound(const PlacedShape& round, const PlacedShape& other, Fixed64 margin) {
    return other.Type == ShapeType::Box ? AgainstBox(round, other, margin) : AgainstRound(round, other, margin);
}

}  // namespace zovu::lockstep
