#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

class SoccerBall;

/// A level marker that stays with a ball for as long as that lives, and whose +Z points at a goal.
class GameBallCircle : public engine::Component {
public:
    virtual void Set(SoccerBall& ball, engine::SceneObject& targetGoal) = 0;

protected:
    void FaceGoal();

    QPointer<engine::SceneObject> targetGoal_;
};

/// Follows the ball from outside, so that it does not roll with it.
class SoccerBallCircle : public GameBallCircle {
public:
    struct Settings {
        float YOffset = 0;  ///< above the ball's centre
        ZOVU_RECORD(Settings, YOffset)
    };

    explicit SoccerBallCircle(const Settings& settings) : settings_(settings) {}

    void Set(SoccerBall& ball, engine::SceneObject& targetGoal) override;

private:
    void OnLateUpdate() override;

    Settings settings_;
    QPointer<engine::SceneObject> ball_;
};

class SoccerBallArrow : public SoccerBallCircle {
public:
    using SoccerBallCircle::SoccerBallCircle;
};

/// Becomes part of the puck, which never tilts.
class HockeyPuckCircle : public GameBallCircle {
public:
    void Set(SoccerBall& puck, engine::SceneObject& targetGoal) override;

private:
    void OnLateUpdate() override { FaceGoal(); }
};

}  // namespace zovu::client
