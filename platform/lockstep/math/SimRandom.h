#pragma once

#include <cstdint>

#include "platform/lockstep/math/Fixed64.h"

namespace zovu::lockstep {

/// The simulation's random numbers: a 32-bit permuted congruential generator. Its state is part of the frame.
///
/// Crossed bounds are swapped, and a range that leaves no choice gives its lower bound without a draw.
struct SimRandom {
    uint64_t State = 0x853c49e6748fea9b;
    uint64_t Increment = 0xda3e39cb94b95bdb;

    static SimRandom FromSeed(int64_t seed);

    uint32_t NextBits();

    /// In [0, 1).
    Fixed64 Next();

    /// In [min, max).
    int Next(int min, int max);
    Fixed64 Next(Fixed64 min, Fixed64 max);

    /// In [min, max].
    int NextInclusive(int min, int max);
    Fixed64 NextInclusive(Fixed64 min, Fixed64 max);

    friend bool operator==(const SimRandom&, const SimRandom&) = default;
};

}  // namespace zovu::lockstep
