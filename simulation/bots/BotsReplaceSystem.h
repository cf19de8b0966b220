#pragma once

#include "platform/lockstep/frame/systems/Signal.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// Lets a bot play on with the character of a player who has left, as often as the map allows.
class BotsReplaceSystem final : public SignalsOnlySystem, public PlayerDisconnectedSignal {
public:
    void PlayerDisconnected(SimFrame& frame, PlayerSlot player) override;
};

}  // namespace zovu::simulation
