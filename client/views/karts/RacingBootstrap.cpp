/*
 * Sets both checkpoint components to no checkpoint, then creates the player character creator,
 * which is kept until this component is destroyed.
 */
#include "client/views/karts/RacingBootstrap.h"

#include "client/views/checkpoints/RespawnPointsProvider.h"
#include "client/views/checkpoints/RespawnPointsVisitsCounter.h"

namespace zovu::client {

void RacingBootstrap::OnCreate() {
    constexpr int kNoCheckpoint = -1;
    Object().Require<RespawnPointsVisitsCounter>().Initialize(kNoCheckpoint);
    Object().Require<RespawnPointsProvider>().Initialize(kNoCheckpoint);
    playerCharacterCreator_.emplace();
}

}  // namespace zovu::client
