#pragma once

#include <span>

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/physics/DynamicBody.h"
#include "platform/lockstep/physics/PhysicsQueries.h"
#include "simulation/match/karts/Pool.h"
#include "simulation/schema/karts/KartComponents.h"
#include "simulation/schema/karts/KartConfigs.h"
#include "simulation/schema/movement/InputHolder.h"

// What one kart's update works on: its records in the frame, its assets, and what one step leaves for the next.
// Nothing here outlasts the update. Vectors are in world space.

namespace zovu::simulation {

struct SprintController;

struct SuspensionData {
    Fixed64 Compression;
    Fixed64 Force;
};

struct WheelData {
    WheelState* State = nullptr;
    SuspensionData Suspension;
    Fixed64 Torque;

    bool Grounded = false;
    ConfigRef<SurfaceMaterial> GroundMaterial;
    FixedVector3 ContactPointGlobal;  ///< below the hanging wheel while it is in the air
    FixedVector3 PivotOffsetGlobal;   ///< from the kart's position to the top of the spring
    FixedVector3 WheelCenterGlobal;

    FixedVector3 Forward;
    Fixed64 ForwardGrip;
    Fixed64 ForwardSpeed;
    Fixed64 ForwardSlip;
    Fixed64 ForwardForce;
    bool IsForwardSlipping = false;

    FixedVector3 Right;
    Fixed64 SidewaysGrip;
    Fixed64 SidewaysSlip;
    Fixed64 SidewaysForce;
    bool IsSideSlipping = false;
};

struct AxleData {
    AxleState* State = nullptr;
    const simulation::AxleConfig* AxleConfig = nullptr;
    const simulation::SuspensionConfig* SuspensionConfig = nullptr;
    const simulation::WheelConfig* WheelConfig = nullptr;
    const simulation::TireConfig* TireConfig = nullptr;
    WheelData WheelL;
    WheelData WheelR;
    Fixed64 Torque;  ///< for each wheel, like the brake's
    Fixed64 BrakeTorque;
    Fixed64 AntiRollFactor;

    std::array<WheelData*, 2> Wheels() { return {&WheelL, &WheelR}; }
};

struct VehicleFilter {
    EntityHandle Entity;
    VehicleState* State = nullptr;
    EntityTransform* Transform = nullptr;
    DynamicBody* Body = nullptr;
    const InputHolder* Input = nullptr;
    const SprintController* Sprint = nullptr;
};

struct VehicleData {
    const VehicleConfig* Config = nullptr;
    VehicleFilter Filter;
    std::array<AxleData, VehicleState::kMaxAxles> Axles;
    FixedVector3 Right;  ///< the kart's axes as the update began
    FixedVector3 Up;
    FixedVector3 Forward;
    FixedVector3 CenterOfMass;  ///< in the world, as the update began
    Fixed64 DragForce;
    Fixed64 Downforce;
    Fixed64 TotalCompression;
    const RayBatch* Ground = nullptr;  ///< the shapes below the wheels, while the springs look for the ground

    void Reset(const SimFrame& frame, const VehicleFilter& filter);

    std::span<AxleData> UsedAxles() { return {Axles.data(), Filter.State->AxleCount}; }
    std::span<const AxleData> UsedAxles() const { return {Axles.data(), Filter.State->AxleCount}; }
    bool IsAnyWheelGrounded() const;
    int DrivenWheelCount() const;
    /// Their mean, in radians a second.
    Fixed64 DrivenWheelVelocity() const;

    /// As the body's own does while the kart stands as the update began, which it does until the last step of
    /// the update turns it.
    void AddForceAt(const FixedVector3& force, const FixedVector3& point) const {
        Filter.Body->AddForce(force);
        Filter.Body->AddTorque(Cross(point - CenterOfMass, force));
    }
    FixedVector3 PivotOf(const WheelData& wheel) const { return Filter.Transform->Position + wheel.PivotOffsetGlobal; }
};

/// Round every ray that the wheels cast for the ground, from where their pivots are.
Bounds GroundBounds(const VehicleData& vehicle);

/// Throws `SimError` if the state counts more axles than it has.
std::span<AxleState> UsedAxlesOf(VehicleState& state);

/// What the karts keep beside the frame.
class SimContext {
public:
    Pool<VehicleData>::Lease AcquireVehicleData(const SimFrame& frame);

private:
    Pool<VehicleData> vehicleData_;
};

}  // namespace zovu::simulation
