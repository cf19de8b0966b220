#pragma once

#include "platform/lockstep/frame/SimFrame.h"
#include "tests/online/ScriptedPeer.h"

/// A game so small that hours of it take seconds, and in which everything that a peer sends leaves a trace.
namespace zovu::relay::walk {

using lockstep::PlayerSlot;

struct Globals {
    lockstep::ConfigRef<lockstep::SceneMap> Map;
    lockstep::PlayerBits PlayerLastConnectionState;
    lockstep::Fixed64 DeltaTime;
    lockstep::SimRandom RngSession;
    lockstep::SystemBits Systems;
    std::array<lockstep::PackedInput, lockstep::kMaxPlayers> Inputs{};
    uint32_t Trace = 0;  ///< A hash of the seed and of every input, command and name so far.
};
ZOVU_FIELDS(Globals, Map, PlayerLastConnectionState, DeltaTime, RngSession, Systems, Inputs, Trace)

/// Made by a player's join data, moved by its input, and destroyed on its 15th tick of absence.
struct Walker {
    PlayerSlot Player;
    int32_t Position = 0;
    int32_t AbsentTicks = 0;
};
ZOVU_FIELDS(Walker, Player, Position, AbsentTicks)

struct JoinData {
    std::string Name;
    std::string Luggage;
};
ZOVU_FIELDS(JoinData, Name, Luggage)

struct CommandSay : lockstep::SimCommand {
    int32_t Number = 0;
    std::string Padding;
};
ZOVU_FIELDS(CommandSay, Number, Padding)

/// Raised on every tick.
struct EventPulse {
    ZOVU_EVENT(0, lockstep::kSynced);
    int32_t Tick = 0;
    uint32_t Trace = 0;
    int32_t Arrivals = 0;  ///< A bit for each slot that became present on this tick.
};
ZOVU_FIELDS(EventPulse, Tick, Trace, Arrivals)

struct EventSaid {
    ZOVU_EVENT(1, lockstep::kUnsynced);
    std::string Name;  ///< Empty if the command came before its sender's join data.
    int32_t Number = 0;
};
ZOVU_FIELDS(EventSaid, Name, Number)

/// The game's content, which any number of peers can share.
PeerGame LoadGame();

/// Null when the player has none.
const Walker* FindWalker(const lockstep::SimFrame& frame, PlayerSlot player);
int CountWalkers(const lockstep::SimFrame& frame);

}  // namespace zovu::relay::walk
