/*
 * Brings up a course in a fixed order: the save yields a checkpoint index, the counter and the
 * checkpoints start from it, and the skin offer and the character follow.
 */
#include "client/views/courses/ZovuRunnerBootstrap.h"

#include "client/views/checkpoints/RespawnPointsProvider.h"
#include "client/views/checkpoints/RespawnPointsVisitsCounter.h"
#include "client/views/courses/LevelSaveProvider.h"
#include "client/views/courses/SkinPerCheckpointsProvider.h"

namespace zovu::client {

namespace {

// Index 2 gives the pose of the third position and marks positions 0 to 2 as visited. A negative
// index means no checkpoint. The upper bound is not tested here; LevelSaveProvider has clamped it.
std::optional<PlayerCharacterCreator::Checkpoint> CheckpointAt(const RespawnPointsProvider& checkpoints, int index) {
    if (index < 0) return std::nullopt;
    const auto& positions = checkpoints.RespawnPositions();
    return {{.Pose = {positions[index], checkpoints.GetRotation(positions[index])},
             .VisitedPoints = {positions.begin(), positions.begin() + index + 1}}};
}

}  // namespace

void ZovuRunnerBootstrap::OnCreate() {
    auto& save = Object().Require<LevelSaveProvider>();
    auto& checkpoints = Object().Require<RespawnPointsProvider>();

    // The save hears the counter's first announcement; the skin offer must not.
    save.Initialize();
    const int index = save.CheckPoint();
    Object().Require<RespawnPointsVisitsCounter>().Initialize(index);
    checkpoints.Initialize(index);
    Object().Require<SkinPerCheckpointsProvider>().Initialize();
    playerCharacterCreator_.emplace(CheckpointAt(checkpoints, index));
}

}  // namespace zovu::client
