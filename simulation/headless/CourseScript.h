#pragma once

#include <optional>

#include "simulation/headless/PlayerScript.h"

namespace zovu::simulation {

/// Runs an obstacle course along the map's waypoints. It jumps gaps and low obstacles and waits for platforms, as a bot
/// can, and gets past everything else by trying again at another moment.
class CourseScript final : public PlayerScript {
public:
    CourseScript(const SimFrame& frame, PlayerSlot player, SimRandom random);

    void Play(const SimFrame& frame, EntityHandle character, PlayerHands& hands) override;

private:
    void StartFrom(const FixedVector3& position);
    void Run(const SimFrame& frame, EntityHandle character, PlayerHands& hands);
    void Fly(const SimFrame& frame, EntityHandle character, PlayerHands& hands) const;

    std::vector<FixedVector3> route_;
    size_t next_ = 0;
    std::optional<int> lastPlayedTick_;
    int ticksToWait_ = 0;
    std::optional<FixedVector3> landing_;  ///< of the gap that it is jumping
};

}  // namespace zovu::simulation
