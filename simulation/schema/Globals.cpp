/*
 * Keeps each player's latest input in the globals, indexed by slot.
 */
#include "simulation/schema/Globals.h"

namespace zovu::simulation {

namespace {

int IndexOf(PlayerSlot player) {
    if (!player) throw SimError("Only a player has an input");
    return player.Index();
}

}  // namespace

void SetPlayerInput(SimFrame& frame, PlayerSlot player, const Input& input) {
    Input& stored = GlobalsOf(frame)._input_[IndexOf(player)];
    stored.Direction = input.Direction;
    // The buttons are advanced one by one and not overwritten, because a change can be noticed
    // only against the state stored from the previous tick.
    stored.Jump.Advance(input.Jump.IsDown);
    stored.Sprint.Advance(input.Sprint.IsDown);
    stored.ChargeAttack.Advance(input.ChargeAttack.IsDown);
}

const Input& GetPlayerInput(const SimFrame& frame, PlayerSlot player) {
    return GlobalsOf(frame)._input_[IndexOf(player)];
}

}  // namespace zovu::simulation
