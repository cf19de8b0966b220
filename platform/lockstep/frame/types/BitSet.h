#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zovu::lockstep {

/// Bit i is bit i mod 64 of word i / 64. An index past the last word throws.
template <size_t N>
struct BitSet {
    std::array<uint64_t, (N + 63) / 64> Words{};

    constexpr bool IsSet(size_t bit) const { return (Words.at(bit / 64) >> (bit % 64)) & 1; }
    constexpr void Set(size_t bit, bool value = true) {
        const uint64_t mask = uint64_t{1} << (bit % 64);
        uint64_t& word = Words.at(bit / 64);
        word = value ? word | mask : word & ~mask;
    }
    constexpr void Clear(size_t bit) { Set(bit, false); }

    constexpr bool operator==(const BitSet&) const = default;
};

}  // namespace zovu::lockstep
