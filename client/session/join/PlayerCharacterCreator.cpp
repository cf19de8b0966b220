/*
 * Requests the local player's character from the simulation by command. Two triggers lead to the
 * same attempt, the simulation becoming ready and the local player's data being set, because the
 * player may still be unknown at the first. A flag raised by a successful send turns later
 * attempts into no-ops.
 */
#include "client/session/join/PlayerCharacterCreator.h"

#include "client/session/SimEvents.h"
#include "platform/engine/core/Log.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/match/MatchEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

PlayerCharacterCreator::PlayerCharacterCreator(std::optional<Checkpoint> checkpoint)
    : checkpoint_(std::move(checkpoint)) {
    WaitForSimAndInitialize(this, [this](SimGame&) { TrySpawn(); });
    Subscribe<EventLocalPlayerDataSet>(this, &PlayerCharacterCreator::TrySpawn);
}

void PlayerCharacterCreator::TrySpawn() {
    if (hasSpawned_) return;
    const PlayerSlot player = ZovuSim::GetLocalPlayerRef();
    // The flag stays false here, so the next trigger tries again.
    if (!player) return Log::Warning("[PlayerCharacterCreator] Cant find local player");

    // Without a checkpoint, or when this send fails, the plain spawn below is tried; if that fails
    // too, the flag stays false.
    hasSpawned_ =
        checkpoint_ && ZovuSim::Send(CommandSpawnPlayerCharacterAtPoint{.PlayerRef = player,
                                                                        .SpawnPosition = checkpoint_->Pose.Position,
                                                                        .SpawnRotation = checkpoint_->Pose.Rotation,
                                                                        .VisitedPoints = checkpoint_->VisitedPoints});
    if (!hasSpawned_) hasSpawned_ = ZovuSim::Send(CommandSpawnPlayerCharacter{.PlayerRef = player});
}

}  // namespace zovu::client
