/*
 * Merges touch, mouse and keyboard into the shared input state, from which the session's poll
 * takes the player's controls. Which controls show is worked out anew at each change of a flag,
 * and the shown properties then gate the input of the buttons. The stick, the turn of the view and
 * the buttons are written once a frame; jump and attack are also written at the moment their held
 * property changes.
 */
#include "client/session/input/UI_Controls.h"

#include "client/session/SimEvents.h"
#include "client/session/camera/CameraTimelineController.h"
#include "client/session/input/OnScreenInputState.h"
#include "platform/engine/ui/input/DeviceInput.h"
#include "simulation/schema/movement/MovementEvents.h"

namespace zovu::client {

using namespace engine;

namespace {

// At the usual sensitivity, a swipe across half the screen turns the view by 150 degrees, and so do 1,100 pixels of
// the mouse.
constexpr QVector2D kLookPerDraggedUnit{1.2f, 1};
constexpr float kLookPerMouseAxis = 7;

// The second test catches a key that went down and up again between two frames, which the first
// would miss.
bool IsDown(const DeviceInput& device, Qt::Key key) {
    return device.IsKeyHeld(key) || device.WasKeyPressed(key);
}

// With a free cursor a click does not attack, since it may be meant for something on the screen.
bool IsAttackClicked(const DeviceInput& device) {
    return device.IsCursorCaptured() &&
           (device.IsMouseButtonHeld(Qt::LeftButton) || device.WasMouseButtonPressed(Qt::LeftButton));
}

}  // namespace

void UI_Controls::OnCreate() {
    state_ = &Object().Scene().Require<OnScreenInputState>();
    // The flag is true by default; the call is there to work out the shown properties for the
    // first time.
    Change(isUiEnabled_, true);
    if (const auto* intro = CameraTimelineController::Instance()) {
        connect(intro, &CameraTimelineController::OnAnimationStarted, this, &UI_Controls::DisableUIImages);
        connect(intro, &CameraTimelineController::OnAnimationOver, this, &UI_Controls::EnableUIImages);
    }

    // A tap may begin and end between two frames.
    connect(this, &UI_Controls::IsJumpHeldChanged, this, &UI_Controls::FeedButtons);
    // Sprint has no such connection: it is read through IsDown, which does not keep a short press
    // anyway.
    connect(this, &UI_Controls::IsChargeAttackHeldChanged, this, &UI_Controls::FeedButtons);

    SubscribeLocal(this, &simulation::EventOnStaminaValueChanged::entity,
                   [this](const auto& event) { SetStamina(event.NormalizedStamina.ToFloat()); });
}

void UI_Controls::EnableUIImages() {
    Change(isUiEnabled_, true);
    emit OnEnabledUi();
}

// The flag must be one of this view's own, and is written before the properties are worked out
// from it. A control needs all three flags: sprint starts with IsUsed false, so the end of the
// intro alone does not show it.
void UI_Controls::Change(bool& flag, bool value) {
    flag = value;
    const auto shows = [this](const Control& control) { return isUiEnabled_ && control.IsUsed && control.IsAllowed; };
    SetIsJoystickShown(shows(joystick_));
    SetIsJumpShown(shows(jump_));
    SetIsSprintShown(shows(sprint_));
    SetIsChargeAttackShown(shows(chargeAttack_));
    SetIsWeaponInventoryShown(shows(weaponInventory_));
}

void UI_Controls::OnUpdate() {
    FeedButtons();
    state_->Move = Stick();
    // Drags add up between frames and are emptied here, so that each movement turns the view once.
    state_->Look = std::exchange(drag_, {}) * kLookPerDraggedUnit;

    const DeviceInput& device = DeviceInput::Instance();
    if (device.IsCursorCaptured()) {
        state_->Look += QVector2D(device.Axis(InputAxis::MouseX), device.Axis(InputAxis::MouseY)) * kLookPerMouseAxis;
    }
}

// A hidden control is fed as up, so hiding a button under the finger also lets go of it. Feeding
// twice in a frame is harmless, since only a change from up to down counts as a press.
void UI_Controls::FeedButtons() {
    const DeviceInput& device = DeviceInput::Instance();
    state_->Jump.Set(IsJumpShown() && (IsJumpHeld() || IsDown(device, Qt::Key_Space)));
    state_->Sprint.Set(IsSprintShown() && (IsSprintHeld() || IsDown(device, Qt::Key_Shift)));
    state_->ChargeAttack.Set(IsChargeAttackShown() && (IsChargeAttackHeld() || IsAttackClicked(device)));
}

}  // namespace zovu::client

#include "moc_UI_Controls.cpp"
