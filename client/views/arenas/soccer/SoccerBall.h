#pragma once

#include "platform/engine/core/Application.h"
#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Marks the view of a ball or a puck.
class SoccerBall : public engine::Component {
    Q_OBJECT

signals:
    void OnDestroyEvent();

private:
    void OnStart() override;
    void OnDestroy() override { emit OnDestroyEvent(); }
};

class SoccerBallEvents : public QObject, public engine::Singleton<SoccerBallEvents> {
    Q_OBJECT

signals:
    void OnCreate(zovu::client::SoccerBall* ball);
};

}  // namespace zovu::client
