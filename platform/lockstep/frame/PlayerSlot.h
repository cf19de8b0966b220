#pragma once

#include <array>
#include <compare>
#include <cstdint>

namespace zovu::lockstep {

inline constexpr int kMaxPlayers = 6;

/// A player's place in the match, or none. It never holds an index outside the match.
class PlayerSlot {
public:
    constexpr PlayerSlot() = default;
    /// An index that no player can have gives none.
    constexpr explicit PlayerSlot(int index) : number_(index >= 0 && index < kMaxPlayers ? index + 1 : 0) {}

    /// 0 to 5, and -1 for none.
    constexpr int Index() const { return number_ - 1; }

    constexpr explicit operator bool() const { return number_ != 0; }
    constexpr auto operator<=>(const PlayerSlot&) const = default;

private:
    int32_t number_ = 0;  // Counted from 1, so that zeroed memory is none.
};

inline constexpr std::array<PlayerSlot, kMaxPlayers> kPlayerSlots{PlayerSlot(0), PlayerSlot(1), PlayerSlot(2),
                                                                  PlayerSlot(3), PlayerSlot(4), PlayerSlot(5)};

}  // namespace zovu::lockstep
