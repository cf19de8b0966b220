#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::simulation {
struct EventOnVisitNewRespawnPoint;
}

namespace zovu::client {

/// Counts the checkpoints that the local player has reached in this run, as verified frames report them.
class RespawnPointsVisitsCounter : public engine::Component {
    Q_OBJECT

public:
    /// Starts behind this checkpoint, or at 0 for -1, and announces that count.
    void Initialize(int initialIndex);

    int CurrentVisitsValue() const { return visits_; }

signals:
    void OnVisitRespawnPoint(int visits);

private:
    void Visit(const simulation::EventOnVisitNewRespawnPoint& visit);

    int visits_ = 0;
};

}  // namespace zovu::client
