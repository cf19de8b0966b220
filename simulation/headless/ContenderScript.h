#pragma once

#include "simulation/headless/Brawler.h"

namespace zovu::simulation {

/// Plays King of the Hill: makes straight for the nearest ring, leaping what is in the way, and clears it of rivals.
class ContenderScript final : public PlayerScript {
public:
    using PlayerScript::PlayerScript;

    void Play(const SimFrame& frame, EntityHandle character, PlayerHands& hands) override;

private:
    Brawler brawler_;
};

}  // namespace zovu::simulation
