/*
 * Applies skin commands to the players' join data on each update. A slot is passed over unless its
 * command names that same slot and it has data to change.
 */
#include "simulation/match/flow/PlayerSkinUpdateSystem.h"

#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/RuntimePlayer.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/match/MatchEvents.h"

namespace zovu::simulation {

void PlayerSkinUpdateSystem::Update(SimFrame& frame) {
    for (const PlayerSlot player : kPlayerSlots) {
        const auto* command = frame.Command<CommandChangeSkin>(player);
        const auto* data = frame.PlayerData<RuntimePlayer>(player);
        if (!command || command->PlayerRef != player || !data) continue;

        // The stored data is const here, so a full copy is changed and set, which keeps the other
        // fields.
        RuntimePlayer changed = *data;
        changed.BodyId = command->SkinId;
        frame.SetPlayerData(player, std::move(changed));
        frame.Raise(EventOnChangeSkin{player});
    }
}

}  // namespace zovu::simulation
