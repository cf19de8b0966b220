/*
 * Hides the jumps that corrected predictions would cause. Correct adds the gap between the old and
 * the corrected pose to an error; Advance blends two ticks and lays the error, which shrinks with
 * time, on top. Both rely on `lastTick_`, so Correct must be given the same tick as the last
 * Advance had as `current`.
 */
#include "client/session/binding/PoseSmoother.h"

#include <cmath>

#include "platform/engine/core/Math.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kErrorDecayRate = 12;  // per second: a tenth is left after 0.2 s

bool IsTeleport(const QVector3D& step) {
    return step.length() > PoseSmoother::kTeleportDistance;
}

}  // namespace

void PoseSmoother::Correct(const Pose& corrected) {
    if (corrected == lastTick_) return;
    // If the last tick had x = 5 and is corrected to 4, the error grows by 1: the object still
    // appears at 5 and then glides to 4.
    error_.Position += lastTick_.Position - corrected.Position;
    // Multiplied by the corrected rotation, this gives back the old error times the old rotation,
    // so the shown turn does not jump either.
    error_.Rotation = (error_.Rotation * lastTick_.Rotation * corrected.Rotation.conjugated()).normalized();
    lastTick_ = corrected;
    if (IsTeleport(error_.Position)) error_ = {};
}

Pose PoseSmoother::Advance(const Pose& previous, const Pose& current, float progress, float deltaSeconds) {
    const bool hasTeleported = IsTeleport(current.Position - previous.Position);
    // The second test catches a jump in ticks that were never shown, when several ran since the
    // last call.
    if (hasTeleported || IsTeleport(previous.Position - lastTick_.Position)) error_ = {};
    lastTick_ = current;

    Pose shown = current;
    // A teleport is shown at its destination at once, without sliding through what lies between.
    if (!hasTeleported && previous != current) {
        shown = {Lerp(previous.Position, current.Position, progress),
                 Lerp(previous.Rotation, current.Rotation, progress)};
    }
    if (error_ == Pose{}) return shown;

    // An exponential of the elapsed time makes the decay independent of the frame rate: two steps
    // of 10 ms keep as much as one of 20 ms, about 79 percent.
    const float kept = std::exp(-kErrorDecayRate * deltaSeconds);
    error_ = {error_.Position * kept, Lerp(QQuaternion(), error_.Rotation, kept)};
    // The decay alone never reaches zero. Clearing a tiny rest lets the shown pose settle exactly.
    if (error_.Position.length() < 1e-4f && error_.Rotation.vector().length() < 1e-4f) error_ = {};
    return {shown.Position + error_.Position, error_.Rotation * shown.Rotation};
}

}  // namespace zovu::client
