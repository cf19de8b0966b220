/*
 * Adds look input, the stick and the object's own heading into one yaw and one pitch, and hands
 * them as a rotation to the child "CameraTarget", which the follow camera copies. The helpers may
 * leave either angle out of range, since the late update wraps the yaw and clamps the pitch after
 * they have run. It is ordered one step before the follow camera, which thus sees this frame's
 * rotation.
 */
#include "client/session/camera/CameraRotation.h"

#include "client/session/character/PlayerAnimationView.h"
#include "client/session/input/LocalInput.h"
#include "client/session/input/OnScreenInputState.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/input/DeviceInput.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kLookThresholdSquared = 0.01f;
constexpr float kTurnStepsPerSecond = 60;
constexpr float kScrollPerAxis = 4;

}  // namespace

void CameraRotation::TakeCamera() {
    camera_ = &Object().Scene().Require<PlayerFollowCamera>();
    input_ = &Object().Scene().Require<LocalInput>();
    animation_ = Object().Get<PlayerAnimationView>();
    lookTarget_ = Object().Find("CameraTarget");
    if (!lookTarget_) throw std::logic_error("the view has no child \"CameraTarget\"");
    camera_->SetTarget(lookTarget_);
    camera_->ToggleDefaultLayerCollision(settings_.ChaseRate <= 0);
    SetYRotation(EulerAngles(Object().Rotation()).y());
}

void CameraRotation::OnLateUpdate() {
    if (!lookTarget_) return;
    if (input_->CanRotate) {
        Look();
        Zoom();
    }
    TurnWithTheStick();
    Chase();
    yaw_ = DeltaAngle(0, yaw_);
    pitch_ = std::clamp(pitch_, settings_.BottomClamp, settings_.TopClamp);
    lookTarget_->SetRotation(Euler(pitch_, yaw_, 0));
}

void CameraRotation::Look() {
    const QVector2D look = input_->GetOnScreenInputState().Look * input_->SensitivityX;
    // Sensitivity is already applied here, so the dead zone is a scaled length of 0.1: a look of
    // (0.05, 0.05) has a squared length of 0.005 and is dropped.
    if (look.lengthSquared() < kLookThresholdSquared) return;
    yaw_ += input_->InvertX ? -look.x() : look.x();
    pitch_ += input_->InvertY ? look.y() : -look.y();
}

void CameraRotation::TurnWithTheStick() {
    const QVector2D stick = input_->GetOnScreenInputState().Move;
    const bool turns = stick.y() > 0 && animation_;
    const float wanted =
        turns ? stick.x() * settings_.CameraHorizontalMovementSpeed * animation_->SpeedMultiplier() : 0;
    turnSpeed_ = Lerp(turnSpeed_, wanted, Time::Delta() * settings_.CameraLerpSpeed);
    // The speed is in degrees per sixtieth of a second, so 0.8 turns the view by 48 degrees in a
    // second at any frame rate.
    yaw_ += turnSpeed_ * Time::Delta() * kTurnStepsPerSecond;
}

void CameraRotation::Chase() {
    const float heading = EulerAngles(Object().Rotation()).y();
    // A rate of 0 makes the factor 0, which leaves the yaw alone. The exponential keeps the pace
    // independent of the frame rate.
    yaw_ += DeltaAngle(yaw_, heading) * (1 - std::exp(-settings_.ChaseRate * Time::Delta()));
}

void CameraRotation::Zoom() {
    const float scroll = DeviceInput::Instance().Axis(InputAxis::MouseScrollWheel) * kScrollPerAxis;
    if (scroll == 0) return;
    camera_->Distance = std::clamp(camera_->Distance - scroll * settings_.ZoomSpeed, settings_.MinZoomDistance,
                                   settings_.MaxZoomDistance);
}

}  // namespace zovu::client
