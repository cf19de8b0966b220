#pragma once

#include "client/shell/settings/SettingsSystem.h"
#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// What settings and open windows decide about the local player's input. The component that reads the input derives
/// from this, and is found in the scene by it.
struct LocalControls {
    virtual ~LocalControls() = default;

    float SensitivityX = 1;
    float SensitivityY = 1;
    bool InvertX = false;
    bool InvertY = false;
    bool CanMove = true;
    bool CanRotate = true;
    bool CanAction = true;
};

enum class SensitivityAxis { X, Y };

/// Writes to the scene's `LocalControls`, and does nothing where there are none.
class ControlsController : public engine::Component {
public:
    /// Applies the stored settings, as it also does whenever it is enabled.
    void Initialize();

    /// Both sensitivities follow `SensitivityX`.
    void SetControlSettings(const ControlSettings& settings);
    void SetInversion(SensitivityAxis axis, bool inverted);
    void SetSensitivity(float sensitivity);
    void SetSensitivity(SensitivityAxis axis, float sensitivity);

    void ToggleMovement(bool allowed);
    void ToggleCameraRotation(bool allowed);
    void ToggleActions(bool allowed);

private:
    void OnEnable() override { Initialize(); }
};

}  // namespace zovu::client
