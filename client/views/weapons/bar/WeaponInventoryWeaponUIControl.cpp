#include "client/views/weapons/bar/WeaponInventoryWeaponUIControl.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void WeaponInventoryWeaponUIControl::SwitchWeaponUI(WeaponType type) {
    // Panels share the attack button, so the old one must let go of it first.
    WeaponUI* current = nullptr;
    for (WeaponUI* panel : Object().GetAllInChildren<WeaponUI>()) {
        panel->SwitchVisibility(false);
        if (panel->WeaponType() == type) current = panel;
    }
    if (current) current->SwitchVisibility(true);
}

}  // namespace zovu::client
