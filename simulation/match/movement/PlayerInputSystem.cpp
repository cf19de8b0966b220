/*
 * Copies the controls of a player into the `InputHolder` of the character on each update.
 */
#include "simulation/match/movement/PlayerInputSystem.h"

#include "simulation/schema/Globals.h"

namespace zovu::simulation {

void PlayerInputSystem::UpdateEntity(SimFrame& frame, EntityHandle /*entity*/, PlayerLink& link, InputHolder& holder,
                                     WeaponInventory&) {
    const Input& input = GetPlayerInput(frame, link.Player);
    // A jump counts only on the tick of the press, while sprinting lasts as long as the button is
    // held.
    holder.SetInput(input.Direction, input.Jump.WasPressed, input.Sprint.IsDown);
    holder.ChargeAttack = input.ChargeAttack.IsDown;
    holder.AttackWasPressed = input.ChargeAttack.WasPressed;
}

}  // namespace zovu::simulation
