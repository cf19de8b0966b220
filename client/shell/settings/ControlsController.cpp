/*
 * Turns control settings into the values that the scene's `LocalControls` hold, and switches
 * movement, camera and actions on or off. Each setter ends in `Write`, which looks the target up
 * anew and remembers nothing, so a value set while there is no target is lost. `Initialize` brings
 * back the stored settings, but not the three switches.
 */
#include "client/shell/settings/ControlsController.h"

#include "platform/engine/scene/World.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kSensitivityMultiplier = 0.2f;
constexpr float kYToXRatio = 0.5f;

template <class T>
void Write(T LocalControls::* field, T value) {
    // Inactive objects count too, so the settings also reach controls that are switched off at the
    // moment.
    if (auto* controls = FindComponent<LocalControls>(Inactive::Include)) controls->*field = value;
}

}  // namespace

void ControlsController::Initialize() {
    SetControlSettings(SettingsSystem::GetControlSettings());
}

void ControlsController::SetControlSettings(const ControlSettings& settings) {
    SetInversion(SensitivityAxis::X, settings.InvertX);
    SetInversion(SensitivityAxis::Y, settings.InvertY);
    SetSensitivity(settings.SensitivityX);
}

void ControlsController::SetInversion(SensitivityAxis axis, bool inverted) {
    Write(axis == SensitivityAxis::X ? &LocalControls::InvertX : &LocalControls::InvertY, inverted);
}

void ControlsController::SetSensitivity(float sensitivity) {
    SetSensitivity(SensitivityAxis::X, sensitivity);
    SetSensitivity(SensitivityAxis::Y, sensitivity);
}

void ControlsController::SetSensitivity(SensitivityAxis axis, float sensitivity) {
    if (axis == SensitivityAxis::X) {
        Write(&LocalControls::SensitivityX, sensitivity * kSensitivityMultiplier);
    } else {
        // Y turns at half the rate of X: a setting of 2 gives X 2 * 0.2 = 0.4 and Y 0.4 * 0.5 =
        // 0.2.
        Write(&LocalControls::SensitivityY, sensitivity * kSensitivityMultiplier * kYToXRatio);
    }
}

void ControlsController::ToggleMovement(bool allowed) {
    Write(&LocalControls::CanMove, allowed);
}

void ControlsController::ToggleCameraRotation(bool allowed) {
    Write(&LocalControls::CanRotate, allowed);
}

void ControlsController::ToggleActions(bool allowed) {
    Write(&LocalControls::CanAction, allowed);
}

}  // namespace zovu::client
