#pragma once

#include "platform/lockstep/frame/assets/ConfigAsset.h"
#include "platform/lockstep/math/Fixed64.h"

namespace zovu::lockstep {

struct SceneMap;

inline constexpr int kTicksPerSecond = 60;
inline constexpr Fixed64 kTickSeconds = Fixed64(1) / kTicksPerSecond;

/// The session's settings that belong to no map.
struct SimulationConfig : ConfigAsset {
    int ChecksumInterval = 30;   ///< ticks between the checksums that peers compare
    int MaxPredictedTicks = 60;  ///< how far the predicted frame may run ahead
};
ZOVU_FIELDS(SimulationConfig, ChecksumInterval, MaxPredictedTicks)

/// What all peers of a match agree on when it starts.
struct RuntimeConfig {
    int32_t Seed = 0;
    ConfigRef<SceneMap> Map;
    ConfigRef<lockstep::SimulationConfig> SimulationConfig;  ///< none for the defaults
    ConfigRef<ConfigAsset> GameConfigData;

    bool operator==(const RuntimeConfig&) const = default;
};
ZOVU_FIELDS(RuntimeConfig, Seed, Map, SimulationConfig, GameConfigData)

}  // namespace zovu::lockstep
