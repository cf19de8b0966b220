/*
 * Compares each slot's presence in this tick with the set kept in the frame, and signals a
 * connection or disconnection only when the two differ.
 */
#include "platform/lockstep/frame/systems/PlayerConnectionSystem.h"

#include "platform/lockstep/frame/SimFrame.h"

namespace zovu::lockstep {

void PlayerConnectionSystem::Update(SimFrame& frame) {
    for (const PlayerSlot player : kPlayerSlots) {
        const bool isPresent = frame.IsPresent(player);
        if (isPresent != frame.ConnectedPlayers().IsSet(player.Index())) {
            // Stored before the signal goes out, so that receivers already find the new state.
            frame.ConnectedPlayers().Set(player.Index(), isPresent);
            isPresent ? frame.Signal<PlayerConnectedSignal>(player) : frame.Signal<PlayerDisconnectedSignal>(player);
        }
        if (frame.HasNewPlayerData(player)) frame.Signal<PlayerDataSetSignal>(player);
    }
}

}  // namespace zovu::lockstep
