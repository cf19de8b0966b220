/*
 * Moves obstacles in two ways: by turning them along a config curve, and by tying them to another
 * entity's transform. Both systems capture a starting pose in OnInit, and their updates measure
 * from it. The rotation adds up small steps and returns to its starting pose at each new cycle,
 * whereas the follower's position is computed afresh from its target every tick.
 */
#include "simulation/match/platforms/ObstacleSystems.h"

#include "simulation/match/platforms/ScaledCurve.h"
#include "simulation/schema/movement/MovementConfigs.h"

namespace zovu::simulation {

void RotationSystem::OnInit(SimFrame& frame) {
    for (auto [entity, rotation, transform] : frame.Each<Rotation, EntityTransform>()) {
        rotation.InitialRotation = transform.Rotation.ToEuler();
        if (!rotation.RandomInitialAccumulation) continue;

        const RotationConfig& config = frame.Asset(rotation.Config);
        // A random start within each curve's length keeps obstacles with the same config out of
        // step. The draws come from the frame's own generator, and their number and order affect
        // what later draws return.
        rotation.XAccumulatedTime = frame.Random().Next(Fixed64(0), config.XRotationCurve.Length());
        rotation.YAccumulatedTime = frame.Random().Next(Fixed64(0), config.YRotationCurve.Length());
        rotation.ZAccumulatedTime = frame.Random().Next(Fixed64(0), config.ZRotationCurve.Length());
    }
}

void RotationSystem::UpdateEntity(SimFrame& frame, EntityHandle /*entity*/, Rotation& rotation,
                                  EntityTransform& transform) {
    const RotationConfig& config = frame.Asset(rotation.Config);
    const Fixed64 elapsed = frame.DeltaTime() * config.SpeedScale;
    rotation.XAccumulatedTime += elapsed;
    rotation.YAccumulatedTime += elapsed;
    rotation.ZAccumulatedTime += elapsed;

    const auto turn = [&](const FixedVector3& axis, const FixedCurve& shape, Fixed64& time, Fixed64& lastAngle) {
        if (config.Amplitude == 0 || shape.Length() <= 0) return;
        const ScaledCurve curve{shape, config.Amplitude};
        // A new cycle starts from the initial pose, which also drops rounding gathered by the
        // multiplied steps. With length 10 and time 10.02, time becomes 0.02 and the step below
        // covers only the change from At(0) to At(0.02).
        if (curve.HasRunOut(time)) {
            transform.Rotation = FixedQuaternion::Euler(rotation.InitialRotation);
            time = Repeat(time, shape.Length());
            lastAngle = curve.At(0);
        }
        const FixedQuaternion step = FixedQuaternion::AngleAxis(curve.Advance(time, lastAngle), axis);
        // Multiplying the step from the left turns about the world's axis, not the obstacle's own.
        transform.Rotation = (step * transform.Rotation).Normalized();
    };
    FixedVector3& last = rotation.LastRotationCurveEvaluation;
    switch (config.RotationAxis) {
        case RotationAxis::X:
            return turn(FixedVector3::Right(), config.XRotationCurve, rotation.XAccumulatedTime, last.X);
        case RotationAxis::Y: return turn(FixedVector3::Up(), config.YRotationCurve, rotation.YAccumulatedTime, last.Y);
        case RotationAxis::Z:
            return turn(FixedVector3::Forward(), config.ZRotationCurve, rotation.ZAccumulatedTime, last.Z);
    }
}

void TransformFollowSystem::OnInit(SimFrame& frame) {
    for (auto [entity, follower, transform] : frame.Each<TransformFollower, EntityTransform>()) {
        if (const auto* target = frame.Find<EntityTransform>(follower.Target)) {
            follower.Offset = transform.Position - target->Position;
            // This is the target's whole starting rotation, not a difference between the two
            // entities.
            follower.RotationOffset = target->Rotation.ToEuler();
        }
    }
}

void TransformFollowSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, TransformFollower& follower,
                                         EntityTransform& transform) {
    const auto* target = frame.Find<EntityTransform>(follower.Target);
    if (!target) return frame.Destroy(entity);

    // The turn is the target's change since the start: a yaw that went from 30 to 120 swings the
    // offset by 90 degrees about the target.
    const FixedQuaternion turn = FixedQuaternion::Euler(target->Rotation.ToEuler() - follower.RotationOffset);
    transform.Position = target->Position + turn * follower.Offset;
}

}  // namespace zovu::simulation
