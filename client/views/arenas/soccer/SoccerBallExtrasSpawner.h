#pragma once

#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

class SoccerBall;

/// Gives each ball the markers that show the local player which goal to attack.
class SoccerBallExtrasSpawner : public engine::Component {
public:
    struct Settings {
        QString ArrowPrefab;  ///< empty for no arrow
        QString CirclePrefab;
        ZOVU_RECORD(Settings, ArrowPrefab, CirclePrefab)
    };

    explicit SoccerBallExtrasSpawner(Settings settings) : settings_(std::move(settings)) {}

private:
    void OnCreate() override;

    void MarkWaitingBalls();
    void AddExtras(SoccerBall& ball, engine::SceneObject& targetGoal);

    Settings settings_;
    std::vector<QPointer<SoccerBall>> ballsBuffer_;  // waiting for the local player
};

}  // namespace zovu::client
