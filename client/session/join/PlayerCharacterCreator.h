#pragma once

#include <QObject>
#include <optional>
#include <vector>

#include "platform/lockstep/frame/EntityTransform.h"

namespace zovu::client {

/// Asks for the local player's character, once, as soon as the game knows that player.
class PlayerCharacterCreator : public QObject {
public:
    /// Where a course is resumed.
    struct Checkpoint {
        lockstep::EntityTransform Pose;
        /// From the first checkpoint up to this one.
        std::vector<lockstep::FixedVector3> VisitedPoints;
    };

    /// Without a checkpoint, the mode chooses the place.
    explicit PlayerCharacterCreator(std::optional<Checkpoint> checkpoint = std::nullopt);

private:
    void TrySpawn();

    std::optional<Checkpoint> checkpoint_;
    bool hasSpawned_ = false;
};

}  // namespace zovu::client
