/*
 * Passes the component's enabled state on to the attack button, if the controls exist.
 */
#include "client/views/weapons/input/WeaponMeleeInput.h"

#include "client/session/input/UI_Controls.h"

namespace zovu::client {

void WeaponMeleeInput::ShowAttackButton(bool shown) {
    if (UI_Controls* controls = UI_Controls::Instance()) controls->SetChargeAttackUsed(shown);
}

}  // namespace zovu::client
