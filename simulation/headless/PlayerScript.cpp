/*
 * Gathers what a script does in a tick into one packet, and picks the script for a game mode.
 * Controls last for a single tick, while commands wait in a queue that can take several ticks to
 * drain.
 */
#include "simulation/headless/PlayerScript.h"

#include "simulation/headless/ContenderScript.h"
#include "simulation/headless/CourseScript.h"
#include "simulation/headless/DriverScript.h"
#include "simulation/headless/FallingFloorScript.h"
#include "simulation/headless/StrikerScript.h"
#include "simulation/headless/WanderScript.h"
#include "simulation/headless/steal/StealScript.h"
#include "simulation/schema/Globals.h"

namespace zovu::simulation {

void PlayerHands::Move(const FixedVector3& direction) {
    // Overwrites the direction, so the last call in a tick wins.
    input_.Direction = MovementDirectionHelper::PackDirectionToByte(direction.XZ());
}

PlayerTick PlayerHands::TakeTick() {
    // The exchange leaves a blank input behind, so a control that is not held again on the next
    // tick counts as let go.
    PlayerTick tick{.IsPresent = true, .Input = std::exchange(input_, {}).Pack()};
    // One command leaves per tick: three sent together go out over three ticks, and IsSending
    // stays true until the last is taken.
    if (IsSending()) {
        tick.Command = std::move(commands_.front());
        commands_.pop_front();
    }
    return tick;
}

RuntimePlayer PlayerScript::JoinData(const SimFrame& /*frame*/) {
    return {.PlayerName = fmt::format("Script {}", player_.Index() + 1)};
}

std::unique_ptr<PlayerScript> MakePlayerScript(const SimFrame& frame, PlayerSlot player, SimRandom random) {
    switch (GlobalsOf(frame).GameMode) {
        case GameMode::Soccer:
        case GameMode::Hockey: return std::make_unique<StrikerScript>(player, random);
        case GameMode::KingOfTheHill: return std::make_unique<ContenderScript>(player, random);
        case GameMode::Steal:
            return std::make_unique<StealScript>(
                player, random, player.Index() % 2 == 0 ? StealSave::FirstGame : StealSave::NearRebirth);
        case GameMode::Zovu:
        case GameMode::Wobblerun: return std::make_unique<CourseScript>(frame, player, random);
        case GameMode::FallingFloor: return std::make_unique<FallingFloorScript>(player, random);
        case GameMode::Racing: return std::make_unique<DriverScript>(player, random);
        default: return std::make_unique<WanderScript>(player, random);
    }
}

}  // namespace zovu::simulation
