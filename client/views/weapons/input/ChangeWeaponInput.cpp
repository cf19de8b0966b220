/*
 * Sends a command to change weapon when a slot's number key is pressed, and keeps the slot until
 * GetWeaponIndexInput takes it.
 */
#include "client/views/weapons/input/ChangeWeaponInput.h"

#include "client/session/ZovuSim.h"
#include "client/session/input/UI_Controls.h"
#include "client/shell/windows/WindowManager.h"
#include "simulation/schema/combat/CombatCommands.h"
#include "simulation/schema/combat/WeaponComponents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void ChangeWeaponInput::SetWeaponSelected(uint8_t slot) {
    CommandChangeEquippedWeapon command;
    command.NewWeaponIndex = lastWeaponSelected_ = slot;
    ZovuSim::Send(command);
}

void ChangeWeaponInput::OnUpdate() {
    for (uint8_t slot = 1; slot <= WeaponInventory::kSlotCount; ++slot) {
        // Qt numbers the digit keys in sequence, so slot 3 gives Qt::Key_3. That holds for up to
        // nine slots.
        if (!WindowManager::WasShortcutPressed(static_cast<Qt::Key>(Qt::Key_0 + slot))) continue;
        // SetWeaponSelected makes no such check itself.
        if (ZovuSim::LocalCharacter() && UI_Controls::Instance()->IsWeaponInventoryShown()) SetWeaponSelected(slot);
    }
}

}  // namespace zovu::client
