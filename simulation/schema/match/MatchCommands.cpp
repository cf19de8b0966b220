/*
 * Applies the two respawn commands by changing components of the entity they name; an entity
 * without the component is passed over.
 */
#include "simulation/schema/match/MatchCommands.h"

#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/match/RespawnComponents.h"

namespace zovu::simulation {

void CommandRespawnEntity::Execute(SimFrame& frame) const {
    if (auto* request = frame.Find<RespawnRequest>(EntityRef)) request->IsActive = true;
}

void CommandSetNewRespawnPosition::Execute(SimFrame& frame) const {
    if (auto* respawn = frame.Find<RespawnPosition>(EntityRef)) {
        // False: this pose is not an air drop.
        respawn->SetData(frame, EntityRef, NewRespawnPosition, NewRespawnRotation, false);
    }
}

}  // namespace zovu::simulation
