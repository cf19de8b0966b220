#pragma once

#include <cstdint>
#include <vector>

namespace zovu::engine {

struct SoundRecipe;

inline constexpr int kSampleRate = 32'000;

/// Renders a recipe as mono samples at kSampleRate. The same recipe always gives the same samples.
std::vector<std::int16_t> Synthesise(const SoundRecipe& recipe);

}  // namespace zovu::engine
