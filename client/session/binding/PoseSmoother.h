#pragma once

#include <QQuaternion>

#include <QVector3D>

namespace zovu::client {

struct Pose {
    QVector3D Position;
    QQuaternion Rotation;

    bool operator==(const Pose&) const = default;
};

/// Makes continuous motion of an entity's poses at whole ticks: it interpolates between the last two, and hides the
/// jump that a rollback makes by letting the difference die away. A teleport is shown as the jump that it is.
class PoseSmoother {
public:
    /// Metres. Nothing moves so far in a tick by itself.
    static constexpr float kTeleportDistance = 3;

    /// The tick that was last shown has been simulated again, and now ends in this pose.
    void Correct(const Pose& corrected);
    /// The pose to show, `progress` of the way from the previous tick to the current one.
    Pose Advance(const Pose& previous, const Pose& current, float progress, float deltaSeconds);

private:
    Pose lastTick_;
    Pose error_;  // from the simulated pose to the shown one
};

}  // namespace zovu::client
