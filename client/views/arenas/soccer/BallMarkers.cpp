/*
 * Keeps markers on a ball and turned towards a goal. One kind copies the ball's position at each
 * late update and so does not inherit its rotation, while the other becomes a child of the puck
 * and afterwards only has to turn.
 */
#include "client/views/arenas/soccer/BallMarkers.h"

#include "client/views/arenas/soccer/SoccerBall.h"
#include "platform/engine/core/Math.h"

namespace zovu::client {

using namespace engine;

void GameBallCircle::FaceGoal() {
    if (!targetGoal_) return;
    const QVector3D goal = targetGoal_->Position();
    // The goal's height is replaced by the marker's own, so that the marker turns about the
    // vertical axis and does not tilt.
    Object().LookAt({goal.x(), Object().Position().y(), goal.z()});
}

void SoccerBallCircle::Set(SoccerBall& ball, SceneObject& targetGoal) {
    ball_ = &ball.Object();
    targetGoal_ = &targetGoal;
    // This marker is no child of the ball, so it has to end itself when the ball goes.
    connect(&ball, &SoccerBall::OnDestroyEvent, this, [this] { Object().Destroy(); });
    // Places the marker at once instead of leaving it at its spawn point until the next late
    // update.
    OnLateUpdate();
}

void SoccerBallCircle::OnLateUpdate() {
    if (!ball_) return;
    Object().SetPosition(ball_->Position() + settings_.YOffset * kUp);
    FaceGoal();
}

void HockeyPuckCircle::Set(SoccerBall& puck, SceneObject& targetGoal) {
    targetGoal_ = &targetGoal;
    Object().SetParent(&puck.Object());
    Object().SetLocalPosition({});
    FaceGoal();
}

}  // namespace zovu::client
