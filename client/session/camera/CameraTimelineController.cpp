/*
 * Flies the camera along an arc while `progress_` runs from 0 to 1, and blends into the follow
 * camera's own pose on the way. `OnUpdate` decides when the intro is over and emits the signals,
 * while `OnLateUpdate` moves the camera. `isPlaying_` and `progress_` are separate, so a stop
 * releases the listeners at once although the flight still has to finish.
 */
#include "client/session/camera/CameraTimelineController.h"

#include "client/session/binding/MapColliders.h"
#include "platform/engine/async/Ease.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/input/DeviceInput.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kSwoopStart = 0.45f;  // as a share of the flight
constexpr float kHurriedSeconds = 0.7f;
constexpr float kMinDistance = 24;
constexpr float kMaxDistance = 85;

bool WantsToSkip() {
    const DeviceInput& device = DeviceInput::Instance();
    return !device.Touches().empty() || device.WasMouseButtonPressed(Qt::LeftButton) ||
           device.WasKeyPressed(Qt::Key_Space) || device.Axis(InputAxis::Horizontal) != 0 ||
           device.Axis(InputAxis::Vertical) != 0;
}

}  // namespace

void CameraTimelineController::OnStart() {
    if (settings_.Seconds > 0) {
        PlayAnimation();
    } else {
        AnimationEnded();
    }
}

void CameraTimelineController::PlayAnimation() {
    camera_ = &Object().Scene().Require<PlayerFollowCamera>();
    BoundingBox map = Object().Scene().Require<MapColliders>().Bounds();
    // A map without solids counts as a single point at the origin, which gives a centre and,
    // through the clamp below, a distance of 24.
    if (map.IsEmpty()) map.Add(QVector3D());
    settings_.Focus = settings_.Focus.value_or(map.Center());
    settings_.Distance = settings_.Distance.value_or(std::clamp(map.Radius() * 1.2f, kMinDistance, kMaxDistance));

    progress_ = 0;
    isPlaying_ = true;
    emit OnAnimationStarted();
}

void CameraTimelineController::StopAnimation() {
    // A second stop, or one after the natural end, emits nothing.
    if (!std::exchange(isPlaying_, false)) return;
    emit OnAnimationStopped();
    emit OnAnimationOver();
}

void CameraTimelineController::AnimationEnded() {
    isPlaying_ = false;
    emit OnAnimationEnded();
    emit OnAnimationOver();
}

void CameraTimelineController::OnUpdate() {
    if (!isPlaying_) return;
    if (progress_ >= 1) {
        AnimationEnded();
    } else if (WantsToSkip()) {
        StopAnimation();
    }
}

void CameraTimelineController::OnLateUpdate() {
    if (progress_ >= 1) return;
    // After a stop the rest goes at the hurried pace: from 0.4, the remaining 0.6 takes 0.42
    // seconds.
    progress_ = Clamp01(progress_ + Time::Delta() / (isPlaying_ ? settings_.Seconds : kHurriedSeconds));

    QVector3D focus = *settings_.Focus;
    float distance = *settings_.Distance;
    QQuaternion rotation = Euler(settings_.Pitch, settings_.Yaw + settings_.Turn * progress_, 0);

    // The follow camera has just placed itself. Blending focus, distance and direction makes an arc of the way there.
    SceneObject& eye = camera_->Object();
    if (camera_->Target()) {
        // The blend is 0 up to a progress of 0.45, one half at 0.725 and 1 at the end. There the
        // pose equals the follow camera's, so letting go of it makes no jump.
        const float swoop = Eased(Ease::InOutSine, InverseLerp(kSwoopStart, 1, progress_));
        focus = Lerp(focus, camera_->Focus(), swoop);
        // The distance is measured, because a wall may hold the follow camera nearer than its
        // `Distance`.
        distance = Lerp(distance, eye.Position().distanceToPoint(camera_->Focus()), swoop);
        rotation = Lerp(rotation, eye.Rotation(), swoop);
    }
    eye.SetPosition(focus - rotation * kForward * distance);
    eye.SetRotation(rotation);
}

}  // namespace zovu::client

#include "moc_CameraTimelineController.cpp"
