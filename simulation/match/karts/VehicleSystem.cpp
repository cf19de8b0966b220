/*
 * Runs a kart through one tick and keeps the timers that outlive it. A kart that has lain on its
 * back long enough is set upright first, then a leased record is reset from its components and its
 * config does the driving. Afterwards the outcome is written back to the state as ground contact,
 * falling time and flipped time, which the next tick reads. Other entry points prepare a new
 * kart's inertia and wheels, and still its body on respawn.
 */
#include "simulation/match/karts/VehicleSystem.h"

#include "simulation/match/Characters.h"
#include "simulation/match/karts/VehicleData.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/match/CharacterComponents.h"

namespace zovu::simulation {
namespace {

constexpr Fixed64 kAutoFlipLift = 2;
constexpr Fixed64 kThird = Fixed64::FromRaw(21845);

// The inertia of a solid box with half extents, a third of the mass times the squares of the other
// two sides. Mass 3 and extents 1, 2, 3 give about 13, 10 and 5.
FixedVector3 BoxInertia(Fixed64 mass, const FixedVector3& extents) {
    const FixedVector3 square = Scale(extents, extents);
    return FixedVector3{square.Y + square.Z, square.X + square.Z, square.X + square.Y} * (mass * kThird);
}

void SetInertia(DynamicBody& body, const InertiaSettings& settings) {
    switch (settings.Mode) {
        case InertiaMode::Default: body.ResetInertia(); break;
        case InertiaMode::Parametric: body.Inertia = BoxInertia(body.Mass, settings.Extents); break;
        case InertiaMode::Explicit: body.Inertia = settings.InertiaTensor; break;
    }
}

// Only the heading survives; pitch and roll are dropped.
void SetUpright(EntityTransform& transform) {
    transform.Position.Y += kAutoFlipLift;
    transform.Rotation = FixedQuaternion::Euler({0, transform.Rotation.ToEuler().Y, 0});
}

bool CanMove(const SimFrame& frame, EntityHandle kart) {
    return GlobalsOf(frame).GameController.State == GameState::Running && !frame.Has<Finished>(kart) &&
           !IsDead(frame, kart);
}

}  // namespace

void VehicleSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, VehicleState& state, EntityTransform& transform,
                                 DynamicBody& body, InputHolder& input, SprintController& sprint) {
    // Done before Reset, so the record is built from the upright pose.
    if (state.TimeFlipped >= frame.Asset(state.Config).AutoFlipTime) {
        SetUpright(transform);
        state.TimeFlipped = 0;
    }

    const auto vehicle = frame.Context().Extension<SimContext>().AcquireVehicleData(frame);
    vehicle->Reset(frame, {entity, &state, &transform, &body, &input, &sprint});
    vehicle->Config->Update(frame, *vehicle, CanMove(frame, entity));

    state.IsGrounded = vehicle->IsAnyWheelGrounded();
    state.TimeFalling = state.IsGrounded ? 0 : state.TimeFalling + frame.DeltaTime();
    // This reads the rotation as the update left it. Only unbroken time upside down counts, as one
    // tick the right way up starts it again from zero.
    state.TimeFlipped = transform.Up().Y < 0 ? state.TimeFlipped + frame.DeltaTime() : 0;
    sprint.CanSprint = state.IsGrounded;
}

void VehicleSystem::ComponentAdded(SimFrame& frame, EntityHandle entity, VehicleState& state) {
    // A kart without a body skips the inertia, but its wheels are still initialised.
    if (auto* body = frame.Find<DynamicBody>(entity)) SetInertia(*body, frame.Asset(state.Config).InertiaConfig);
    for (AxleState& axle : UsedAxlesOf(state)) {
        const SuspensionConfig& suspension = frame.Asset(axle.SuspensionConfig);
        suspension.Init(axle.WheelL);
        suspension.Init(axle.WheelR);
    }
}

void VehicleSystem::OnRespawnEntity(SimFrame& frame, EntityHandle character) {
    auto* body = frame.Find<DynamicBody>(character);
    if (body && frame.Has<VehicleState>(character)) {
        // Torque and angular impulse are cleared along with the velocities, so that no turning
        // force from before the respawn carries over.
        body->Velocity = body->AngularVelocity = body->Torque = body->AngularImpulse = {};
    }
}

}  // namespace zovu::simulation
