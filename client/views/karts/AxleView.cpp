/*
 * Poses the two wheels of an axle between two simulated states. The configs are read once, in the
 * constructor, to find the resting height; after that each update blends the states. Steering and
 * height go to the pivot and the spin to its child, so that the wheel rolls about the steered
 * axis.
 */
#include "client/views/karts/AxleView.h"

#include <QtMath>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Time.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/karts/KartConfigs.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

float HangingHeight(const AxleConfig& axle, const SuspensionConfig& suspension) {
    return (axle.Offset.Y + suspension.MountHeight() - suspension.MaxTravel).ToFloat();
}

}  // namespace

AxleView::AxleView(SceneObject& object, const SimFrame& frame, const AxleState& state)
    : leftPivot_(*object.Find("Left")),
      rightPivot_(*object.Find("Right")),
      hangingHeight_(HangingHeight(frame.Asset(state.AxleConfig), frame.Asset(state.SuspensionConfig))) {}

void AxleView::Update(const AxleState& previous, const AxleState& current, float blend, bool isAsleep) const {
    UpdateWheel(leftPivot_, previous.WheelL, current.WheelL, blend, isAsleep);
    UpdateWheel(rightPivot_, previous.WheelR, current.WheelR, blend, isAsleep);
}

void AxleView::UpdateWheel(SceneObject& pivot, const WheelState& previous, const WheelState& current, float blend,
                           bool isAsleep) const {
    const auto between = [blend](Fixed64 from, Fixed64 to) {
        return engine::Lerp(from.ToFloat(), to.ToFloat(), blend);
    };
    pivot.SetLocalRotation(Euler(0, between(previous.SteerAngle, current.SteerAngle), 0));
    // Steering is already applied here; height and spin stay as the last waking frame left them.
    if (isAsleep) return;

    QVector3D position = pivot.LocalPosition();
    // Compression lifts the wheel from its hanging height: from 0.1 to 0.2 at a blend of 0.5, it
    // sits 0.15 higher.
    position.setY(hangingHeight_ +
                  between(previous.Suspension.CompressionPrevious, current.Suspension.CompressionPrevious));
    pivot.SetLocalPosition(position);

    SceneObject& wheel = *pivot.Find("Wheel");
    // The speed is in radians a second: 10 of them over a frame of 0.02 s turn the wheel by about
    // 11.5 degrees.
    const float turn = qRadiansToDegrees(between(previous.AngularVelocity, current.AngularVelocity)) * Time::Delta();
    // The spin builds up frame by frame, so normalizing keeps rounding errors from distorting the
    // rotation.
    wheel.SetLocalRotation((wheel.LocalRotation() * Euler(turn, 0, 0)).normalized());
}

}  // namespace zovu::client
