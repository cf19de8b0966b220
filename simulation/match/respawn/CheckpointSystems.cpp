/*
 * Updates where a character respawns and announces checkpoints that are new to it. Entering a
 * checkpoint trigger and receiving the change signal both end in ChangeRespawnPosition, so one set
 * of checks covers both routes. The visit system reacts separately, once a respawn position has
 * changed.
 */
#include "simulation/match/respawn/CheckpointSystems.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/match/RespawnComponents.h"

namespace zovu::simulation {

void RespawnPointChangeSystem::TriggerEnter(SimFrame& frame, const TriggerContact& contact) {
    if (!frame.Has<RespawnPoint>(contact.Trigger)) return;
    const auto& checkpoint = frame.Get<EntityTransform>(contact.Trigger);
    ChangeRespawnPosition(frame, contact.Other, checkpoint.Position, checkpoint.Rotation);
}

void RespawnPointChangeSystem::ChangeRespawnPosition(SimFrame& frame, EntityHandle entity, FixedVector3 newPosition,
                                                     FixedQuaternion newRotation) {
    auto* respawn = frame.Find<RespawnPosition>(entity);
    // An entity without a respawn position, or with a locked one, keeps what it has and nothing is
    // reported.
    if (respawn && respawn->PositionCanBeChanged) respawn->SetData(frame, entity, newPosition, newRotation, false);
}

void VisitRespawnPointsSystem::OnRespawnPositionChanged(SimFrame& frame, EntityHandle character,
                                                        FixedVector3 newPosition) {
    const auto* storage = frame.Find<VisitedRespawnPointsStorage>(character);
    const auto* link = frame.Find<PlayerLink>(character);
    // The order matters: Add comes last, so a character without a player link does not get the
    // position stored as visited. Checkpoints are told apart by position alone.
    if (storage && link && frame.Resolve(storage->visitedRespawns).Add(newPosition)) {
        frame.Raise(EventOnVisitNewRespawnPoint{link->Player, newPosition});
    }
}

}  // namespace zovu::simulation
