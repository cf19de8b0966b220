#include "client/session/input/LocalInput.h"

#include "client/session/SimSession.h"
#include "client/session/ZovuSim.h"
#include "client/session/input/OnScreenInputState.h"
#include "client/session/input/WeaponSprintInput.h"
#include "client/views/SimMath.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/ui/input/DeviceInput.h"
#include "simulation/schema/Input.h"
#include "simulation/schema/match/GameInitData.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kSidewaysThrottle = 0.4f;

QVector3D OnGround(const QVector3D& direction) {
    return QVector3D(direction.x(), 0, direction.z()).normalized();
}

/// A kart takes the stick as it is: ahead is the throttle, and aside steers. A stick held flat to one side keeps some
/// throttle, since the least pull back is the full brake.
QVector3D Driving(float right, float forward) {
    const float margin = kSidewaysThrottle * std::abs(right);
    return QVector3D(right, 0, std::abs(forward) < margin ? margin : forward).normalized();
}

}  // namespace

void LocalInput::OnCreate() {
    state_ = &Object().Require<OnScreenInputState>();
    sprint_ = &Object().Require<WeaponSprintInput>();
    connect(&SimSession::Instance(), &SimSession::PollInput, this, &LocalInput::PollInput);
}

void LocalInput::PollInput(simulation::Input* input) {
    // Sampled even when they do not count, so that a press under a window is not kept for later.
    input->Jump.IsDown = state_->Jump.Sample() && CanAction;
    input->ChargeAttack.IsDown = state_->ChargeAttack.Sample() && CanAction;
    input->Sprint.IsDown = sprint_->GetSprintInput();

    const QVector3D direction = MoveDirection();
    input->Direction = simulation::MovementDirectionHelper::PackDirectionToByte(ToFixed(direction).XZ());

    if (!direction.isNull() || input->Jump.IsDown || (CanAction && state_->Sprint.IsDown())) emit OnActivity();
}

QVector3D LocalInput::MoveDirection() const {
    const Camera* camera = Camera::Main();
    if (!CanMove || !camera) return {};
    const DeviceInput& device = DeviceInput::Instance();
    const float right = device.Axis(InputAxis::Horizontal) + state_->Move.x();
    const float forward = device.Axis(InputAxis::Vertical) + state_->Move.y();
    if (ZovuSim::InitData().GameMode == simulation::GameMode::Racing) return Driving(right, forward);
    return (OnGround(camera->Object().Forward()) * forward + OnGround(camera->Object().Right()) * right).normalized();
}

}  // namespace zovu::client

#include "moc_LocalInput.cpp"
