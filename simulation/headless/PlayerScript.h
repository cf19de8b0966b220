#pragma once

#include <deque>

#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/Input.h"
#include "simulation/schema/RuntimePlayer.h"

namespace zovu::simulation {

/// What a player can do to the match: hold controls for a tick, and send commands.
class PlayerHands {
public:
    /// Only the direction on the ground counts; zero stands still.
    void Move(const FixedVector3& direction);
    void HoldJump() { input_.Jump.IsDown = true; }
    void HoldSprint() { input_.Sprint.IsDown = true; }
    void HoldAttack() { input_.ChargeAttack.IsDown = true; }

    /// Commands go out in order, one a tick.
    template <std::derived_from<SimCommand> Command>
    void Send(const Command& command) {
        commands_.push_back(GameSchema().EncodeCommand(command));
    }
    bool IsSending() const { return !commands_.empty(); }

    /// This tick's share, after which the controls are let go.
    PlayerTick TakeTick();

private:
    Input input_;
    std::deque<Bytes> commands_;
};

/// Plays in place of a person, with nothing but what a client sees and sends.
class PlayerScript {
public:
    PlayerScript(PlayerSlot player, SimRandom random) : player_(player), random_(random) {}
    virtual ~PlayerScript() = default;

    virtual RuntimePlayer JoinData(const SimFrame& frame);
    /// Called on every tick of the running match on which the character is alive.
    virtual void Play(const SimFrame& frame, EntityHandle character, PlayerHands& hands) = 0;

protected:
    const PlayerSlot player_;
    SimRandom random_;  ///< the script's own; the frame's belongs to the systems
};

/// The script that suits the frame's map.
std::unique_ptr<PlayerScript> MakePlayerScript(const SimFrame& frame, PlayerSlot player, SimRandom random);

}  // namespace zovu::simulation
