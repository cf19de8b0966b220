/*
 * Fills the working record of one kart from its state in the frame, and answers questions about
 * its wheels. A record is leased from the context's pool and may hold values from an earlier kart,
 * so Reset has to run before anything reads it. Reset takes the kart's axes and centre of mass in
 * the world, then binds each used axle to its state and assets. The wheel queries walk those used
 * axles only.
 */
#include "simulation/match/karts/VehicleData.h"

#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/math/FixedMatrix3.h"
#include "simulation/schema/karts/TireConfigs.h"

namespace zovu::simulation {
namespace {

constexpr int kSuspiciousLeaseCount = 300;

// The record points into the frame's axle state, so what the update writes through State stays in
// the frame. Fields not named here start from their defaults, which keeps torques and ground
// contacts of an earlier update out. Pivot offsets are turned into world axes but leave out the
// kart's position, which PivotOf adds.
AxleData BindAxle(const SimFrame& frame, AxleState& state, const FixedMatrix3& rotation) {
    AxleData axle{.State = &state,
                  .AxleConfig = &frame.Asset(state.AxleConfig),
                  .SuspensionConfig = &frame.Asset(state.SuspensionConfig),
                  .WheelConfig = &frame.Asset(state.WheelConfig),
                  .TireConfig = &frame.Asset(state.TireConfig),
                  .WheelL = {.State = &state.WheelL},
                  .WheelR = {.State = &state.WheelR}};
    const FixedVector3 mount{0, axle.SuspensionConfig->MountHeight(), 0};
    axle.WheelL.PivotOffsetGlobal = rotation * (axle.AxleConfig->PivotLocalOffsetWheelL() + mount);
    axle.WheelR.PivotOffsetGlobal = rotation * (axle.AxleConfig->PivotLocalOffsetWheelR() + mount);
    return axle;
}

}  // namespace

void VehicleData::Reset(const SimFrame& frame, const VehicleFilter& filter) {
    Config = &frame.Asset(filter.State->Config);
    Filter = filter;
    // Turning by the matrix gives what turning by the rotation gives, which makes the matrix every time.
    const FixedMatrix3 rotation = FixedMatrix3::FromRotation(filter.Transform->Rotation);
    Right = rotation * FixedVector3::Right();
    Up = rotation * FixedVector3::Up();
    Forward = rotation * FixedVector3::Forward();
    CenterOfMass = filter.Transform->Position + rotation * filter.Body->CenterOfMass;
    DragForce = Downforce = TotalCompression = 0;
    Ground = nullptr;
    // Entries past the axle count are not rewritten and can still hold an earlier kart's data, so
    // go through UsedAxles rather than the whole array.
    std::ranges::transform(UsedAxlesOf(*filter.State), Axles.begin(),
                           [&](AxleState& axle) { return BindAxle(frame, axle, rotation); });
}

bool VehicleData::IsAnyWheelGrounded() const {
    return std::ranges::any_of(UsedAxles(),
                               [](const AxleData& axle) { return axle.WheelL.Grounded || axle.WheelR.Grounded; });
}

int VehicleData::DrivenWheelCount() const {
    const auto isDriven = [](const AxleData& axle) { return axle.AxleConfig->IsTractionAxle; };
    return 2 * static_cast<int>(std::ranges::count_if(UsedAxles(), isDriven));
}

// Needs at least one traction axle. With a single one whose wheels spin at 10 and 12, the sum of
// 22 over two wheels gives 11.
Fixed64 VehicleData::DrivenWheelVelocity() const {
    Fixed64 sum;
    for (const AxleData& axle : UsedAxles()) {
        if (axle.AxleConfig->IsTractionAxle)
            sum += axle.State->WheelL.AngularVelocity + axle.State->WheelR.AngularVelocity;
    }
    return sum / DrivenWheelCount();
}

std::span<AxleState> UsedAxlesOf(VehicleState& state) {
    // A count equal to the array's size is still allowed.
    if (state.AxleCount > state.Axles.size()) {
        throw SimError(fmt::format("Vehicle has more axles ({0}) than a {1} can handle ({2}).", state.AxleCount,
                                   "VehicleData", state.Axles.size()));
    }
    return {state.Axles.data(), state.AxleCount};
}

Pool<VehicleData>::Lease SimContext::AcquireVehicleData(const SimFrame& frame) {
    // Warns when the count stands at a multiple of the limit, such as 300 or 600, and not on each
    // lease beyond it. The lease is granted either way.
    if (const PoolStats stats = vehicleData_.Stats();
        stats.AcquiredCount > 0 && stats.AcquiredCount % kSuspiciousLeaseCount == 0) {
        frame.Log().Warning(
            "{} VehicleData instances were acquired, while {} are pooled. Instances are likely not being Released.",
            stats.AcquiredCount, stats.PooledCount);
    }
    return vehicleData_.Acquire();
}

}  // namespace zovu::simulation
