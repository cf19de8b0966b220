#pragma once

#include <string>

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct StunConfig : ConfigAsset {
    Fixed64 ForceLimitToBeStun;  ///< the strength above which a collision stuns
    Fixed64 StunTime;            ///< seconds of a full stun
    Fixed64 StunLiteTime;
    Fixed64 StunLiteStartSpeed;   ///< of a light stun's slide
    int32_t StunLevelsCount = 3;  ///< the level at which a stun is full
    Fixed64 StunLevelReduceTime;  ///< seconds for one level to decay
};
ZOVU_FIELDS(StunConfig, ForceLimitToBeStun, StunTime, StunLiteTime, StunLiteStartSpeed, StunLevelsCount,
            StunLevelReduceTime)

/// During a ragdoll the collider changes its layer and gains a sphere.
struct RagdollConfig : ConfigAsset {
    std::string RagdollLayer;
    Fixed64 WakeUpYOffset;
    Fixed64 SphereRadius = 0.25_fx;
    Fixed64 SphereYOffset = Fixed64::FromRaw(19660);
    uint16_t SphereTag = 101;  ///< by which the sphere is removed again
};
ZOVU_FIELDS(RagdollConfig, RagdollLayer, WakeUpYOffset, SphereRadius, SphereYOffset, SphereTag)

struct ForceApplicatorConfig : ConfigAsset {
    Fixed64 ForceOnTheGround = 1;
    Fixed64 ForceOnTheAir = 1;
};
ZOVU_FIELDS(ForceApplicatorConfig, ForceOnTheGround, ForceOnTheAir)

}  // namespace zovu::simulation
