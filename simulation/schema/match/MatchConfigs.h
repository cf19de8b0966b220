#pragma once

#include <string>

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// What `RuntimeConfig::GameConfigData` refers to.
struct GameControllerData : ConfigAsset {};
ZOVU_FIELDS(GameControllerData)

struct AnimationEventData {
    Fixed64 Time;  ///< seconds into the clip
};
ZOVU_FIELDS(AnimationEventData, Time)

/// The timing of an animation clip that the view side plays.
struct ClipData : ConfigAsset {
    std::string ClipName;
    AnimationEventData StartEvent;
    AnimationEventData EndEvent;
    Fixed64 TotalLength;  ///< seconds
};
ZOVU_FIELDS(ClipData, ClipName, StartEvent, EndEvent, TotalLength)

}  // namespace zovu::simulation
