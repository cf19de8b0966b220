#pragma once

#include <span>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/lockstep/frame/EntityTransform.h"

namespace zovu::client {

class RespawnPlatform;

/// The scene's checkpoints in the order of the run, which is that of their nodes in the map. A checkpoint is known by
/// its position, the very value that the simulation reports for it.
class RespawnPointsProvider : public engine::Component {
public:
    using Position = lockstep::FixedVector3;

    /// How many checkpoints the scene has; right even before Initialize.
    int Count() const;

    /// The checkpoints up to this index count as visited; -1 for none.
    void Initialize(int initialIndex);

    const std::vector<Position>& RespawnPositions() const { return positions_; }

    /// For a position that is no checkpoint's: -1, null and the identity.
    int GetPlatformIndex(const Position& position) const;
    RespawnPlatform* FindPlatform(const Position& position) const;
    lockstep::FixedQuaternion GetRotation(const Position& position) const;

    /// Whether there is an unvisited checkpoint to skip to.
    bool HaveNext(const Position& current, std::span<const Position> visited) const;
    /// The first checkpoint from the level's start; from a checkpoint, the first unvisited one, or else the last.
    Position GetNext(const Position& current, std::span<const Position> visited) const;

private:
    /// `Count()` if all from there on are visited.
    int FirstUnvisited(int from, std::span<const Position> visited) const;

    std::vector<RespawnPlatform*> platforms_;
    std::vector<Position> positions_;
};

}  // namespace zovu::client
