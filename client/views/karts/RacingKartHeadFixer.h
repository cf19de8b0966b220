#pragma once

#include <optional>

#include <QVector3D>

#include "client/session/binding/EntityView.h"
#include "platform/engine/async/Task.h"

namespace zovu::client {

/// Seats the driver, whose model is on this object. The head sits on a spring and swings with every change of speed;
/// when the kart comes back after a fall, it is hidden for a moment and put back at rest.
class RacingKartHeadFixer final : public EntityView {
private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    engine::Routine SettleHead();
    void Swing(const QVector3D& speedChange);

    std::optional<QVector3D> kartVelocity_;
    QVector3D lean_;  // Euler angles
    QVector3D leanVelocity_;
    bool hasStarted_ = false;
    bool isSettling_ = false;
};

}  // namespace zovu::client
