/*
 * Produces repeatable random numbers with a PCG generator, whose state advances at each step. The
 * same seed and the same order of calls give the same numbers, so an extra draw shifts all later
 * ones.
 */
#include "platform/lockstep/math/SimRandom.h"

#include <bit>
#include <utility>

namespace zovu::lockstep {
namespace {

enum class UpperBound { Excluded, Included };

int64_t Draw(SimRandom& random, int64_t min, int64_t max, UpperBound upperBound) {
    // Swapped bounds are put in order first, so the excluded one is the larger.
    if (max < min) std::swap(min, max);
    // The full 64-bit range holds more values than an int64_t can count.
    const Int128 count = Int128{max} - min + (upperBound == UpperBound::Included ? 1 : 0);
    // Returns without advancing the state.
    if (count <= 1) return min;

    // Scaling 63 bits has no measurable bias, and unlike rejection takes the same number of steps every time.
    const uint64_t high = random.NextBits();
    const uint64_t bits = high << 31 | random.NextBits() >> 1;
    // For 1 to 6 inclusive, the count is 6 and bits of 2^62 give 1 + 3 = 4.
    return static_cast<int64_t>(min + ((count * bits) >> 63));
}

}  // namespace

SimRandom SimRandom::FromSeed(int64_t seed) {
    SimRandom random;
    // The factor is odd, so different seeds give different states.
    random.State += static_cast<uint64_t>(seed) * 0x9e3779b97f4a7c15;
    random.NextBits();
    return random;
}

uint32_t SimRandom::NextBits() {
    // The output comes from the old state. The increment is forced odd, which the full period
    // requires.
    const uint64_t state = std::exchange(State, State * 6364136223846793005 + (Increment | 1));
    return std::rotr(static_cast<uint32_t>((state >> 18 ^ state) >> 27), static_cast<int>(state >> 59));
}

Fixed64 SimRandom::Next() {
    // The top 16 bits become the fraction, so the result is below 1.
    return Fixed64::FromRaw(NextBits() >> (32 - Fixed64::kFractionBits));
}
int SimRandom::Next(int min, int max) {
    return static_cast<int>(Draw(*this, min, max, UpperBound::Excluded));
}
Fixed64 SimRandom::Next(Fixed64 min, Fixed64 max) {
    return Fixed64::FromRaw(Draw(*this, min.Raw, max.Raw, UpperBound::Excluded));
}
int SimRandom::NextInclusive(int min, int max) {
    return static_cast<int>(Draw(*this, min, max, UpperBound::Included));
}
Fixed64 SimRandom::NextInclusive(Fixed64 min, Fixed64 max) {
    return Fixed64::FromRaw(Draw(*this, min.Raw, max.Raw, UpperBound::Included));
}

}  // namespace zovu::lockstep
