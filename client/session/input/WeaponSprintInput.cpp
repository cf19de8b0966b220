/*
 * Sprint counts only while this component is active, and enabling or disabling it tells the
 * controls whether the button has a use.
 */
#include "client/session/input/WeaponSprintInput.h"

#include "client/session/input/OnScreenInputState.h"
#include "client/session/input/UI_Controls.h"

namespace zovu::client {

bool WeaponSprintInput::GetSprintInput() const {
    return IsActiveAndEnabled() && OnScreenInputState::Instance()->Sprint.IsDown();
}

void WeaponSprintInput::ChangeSprintButtonVisibility(bool visible) {
    // Without a controls view the change is dropped.
    if (UI_Controls* controls = UI_Controls::Instance()) controls->SetSprintUsed(visible);
}

}  // namespace zovu::client
