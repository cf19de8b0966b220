#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"

namespace zovu::lockstep {

/// A navigation agent. Bots find their way by path points, so no map has a mesh and no agent has a target.
struct NavPathfinder {
    bool NeedsRepath = false;

    /// Drops the path, so that the next navigation update searches again.
    void ForceRepath() { NeedsRepath = true; }
};
ZOVU_FIELDS(NavPathfinder, NeedsRepath)
ZOVU_AUTHORABLE(NavPathfinder)

/// Answers the agents' searches, which without a target end at once.
class NavigationSystem final : public FilteredSystem<NavPathfinder> {
    void UpdateEntity(SimFrame&, EntityHandle, NavPathfinder& agent) override { agent.NeedsRepath = false; }
};

}  // namespace zovu::lockstep
