// A wheel is a pair of rays with a damped spring on top.

#include "platform/lockstep/physics/PhysicsQueries.h"
#include "simulation/match/karts/VehicleData.h"

namespace zovu::simulation {
namespace {

constexpr Fixed64 kDecompressionScale = Fixed64::FromRaw(6553);

/// From the wheel's pivot to where its rays start: the right one, and the left one if the wheel has a width. `Right`
/// is of unit length, so each lies within the width of the pivot.
std::pair<FixedVector3, std::optional<FixedVector3>> ProbeSides(const VehicleData& vehicle) {
    const Fixed64 width = vehicle.Axles.front().WheelConfig->Width;
    const FixedVector3 right = vehicle.Right * width;
    return {right, width > 0 ? std::optional(-right) : std::nullopt};
}

Fixed64 ReachOf(const AxleData& axle) {
    return axle.WheelConfig->Radius + axle.SuspensionConfig->MaxTravel;
}

/// The nearer of the hits on both sides of the wheel, moved into the wheel's plane.
std::optional<QueryHit> FindGround(const SimFrame& frame, const VehicleData& vehicle, const FixedVector3& pivot,
                                   Fixed64 reach) {
    const auto probe = [&](const FixedVector3& side) {
        auto hit = vehicle.Ground
                       ? vehicle.Ground->Raycast(pivot + side, reach)
                       : Raycast(frame, pivot + side, -vehicle.Up, reach, {.Ignored = vehicle.Filter.Entity});
        if (hit) hit->Point -= side;
        return hit;
    };
    const auto [rightSide, leftSide] = ProbeSides(vehicle);
    const auto right = probe(rightSide);
    const auto left = leftSide ? probe(*leftSide) : std::nullopt;
    return left && (!right || left->Distance < right->Distance) ? left : right;
}

}  // namespace

Bounds GroundBounds(const VehicleData& vehicle) {
    // A ray goes no further from its wheel's pivot than its side and its reach, with a margin for rounding.
    constexpr Fixed64 kMargin = Fixed64::FromRaw(4096);
    const Fixed64 side = Abs(vehicle.Axles.front().WheelConfig->Width);
    Bounds bounds;
    for (const AxleData& axle : vehicle.UsedAxles()) {
        const Fixed64 reach = side + Abs(ReachOf(axle)) + kMargin;
        for (const WheelData* wheel : {&axle.WheelL, &axle.WheelR})
            bounds.Include(Bounds::Around(vehicle.PivotOf(*wheel), {reach, reach, reach}));
    }
    return bounds;
}

Fixed64 SuspensionConfig::MountHeight() const {
    return MaxTravel * Clamp01(Anchor);
}

void SuspensionConfig::Init(WheelState& wheel) const {
    wheel.Suspension.CompressionPrevious = MaxTravel * (1 - Clamp01(Anchor));
}

void SuspensionConfig::UpdateCompression(const SimFrame& frame, const VehicleData& vehicle, WheelData& wheel,
                                         Fixed64 radius) const {
    const FixedVector3 pivot = vehicle.PivotOf(wheel);
    const Fixed64 reach = radius + MaxTravel;  // as ReachOf
    Fixed64& compression = wheel.Suspension.Compression;

    const std::optional<QueryHit> ground = FindGround(frame, vehicle, pivot, reach);
    wheel.Grounded = ground.has_value();
    if (ground) {
        compression = Min(MaxTravel, reach - Distance(ground->Point, pivot));
        wheel.GroundMaterial = ground->Material;
        wheel.ContactPointGlobal = ground->Point;
        wheel.WheelCenterGlobal = ground->Point + vehicle.Up * radius;
    } else {
        const Fixed64 decompression = MaxTravel * (SpringRate / DamperRate * kDecompressionScale);
        compression = Max(wheel.State->Suspension.CompressionPrevious - decompression, 0);
        wheel.ContactPointGlobal = pivot - vehicle.Up * reach;
        wheel.WheelCenterGlobal = wheel.ContactPointGlobal + vehicle.Up * (radius + compression);
    }
}

void SuspensionConfig::UpdateForce(WheelData& wheel, int updateRate, Fixed64 antiRollRatio) const {
    const Fixed64 compression = wheel.Suspension.Compression;
    const Fixed64 previous = std::exchange(wheel.State->Suspension.CompressionPrevious, compression);
    if (compression <= 0) return;

    const Fixed64 spring = antiRollRatio * (compression * SpringRate);
    const Fixed64 damper = (compression - previous) * updateRate * DamperRate;
    wheel.Suspension.Force = Max(spring + damper, 0);
}

}  // namespace zovu::simulation
