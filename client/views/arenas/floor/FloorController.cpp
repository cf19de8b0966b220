/*
 * At its start, hands the step colours to each FloorTile below it, which also sets off the tiles'
 * event subscriptions.
 */
#include "client/views/arenas/floor/FloorController.h"

#include "client/views/arenas/floor/FloorTile.h"
#include "platform/engine/core/Log.h"

namespace zovu::client {

void FloorController::OnStart() {
    // With no colours, FloorTile::ColorOf would have no valid index, so the tiles are left
    // uninitialized instead.
    if (settings_.StepColors.empty())
        return engine::Log::Error("[FloorController] StepColors needs at least one colour");
    for (FloorTile* tile : Object().GetAllInChildren<FloorTile>()) tile->InitializeTile(settings_.StepColors);
}

}  // namespace zovu::client
