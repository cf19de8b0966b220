#pragma once

#include <array>

#include "platform/lockstep/frame/PlayerSlot.h"
#include "platform/lockstep/frame/types/ByteStream.h"

namespace zovu::lockstep {

/// A player's controls for one tick, as the game packs them. 0 is hands off.
using PackedInput = uint16_t;

inline constexpr size_t kMaxCommandBytes = 8192;
inline constexpr size_t kMaxPlayerDataBytes = 8192;

/// The base of the records with which a player asks for one action.
struct SimCommand {};

/// What one slot contributes to one tick.
struct PlayerTick {
    bool IsPresent = false;  ///< false means gone, never late
    PackedInput Input = 0;
    Bytes Command;     ///< empty for none
    Bytes PlayerData;  ///< the join data, on the tick on which it lands

    bool operator==(const PlayerTick&) const = default;
};

/// Everything from outside that a tick depends on.
struct TickInput {
    std::array<PlayerTick, kMaxPlayers> Players;

    bool operator==(const TickInput&) const = default;
};

}  // namespace zovu::lockstep
