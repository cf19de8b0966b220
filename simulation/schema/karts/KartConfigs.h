#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct VehicleConfig : ConfigAsset {};
ZOVU_FIELDS(VehicleConfig)

struct AxleConfig : ConfigAsset {};
ZOVU_FIELDS(AxleConfig)

struct SuspensionConfig : ConfigAsset {};
ZOVU_FIELDS(SuspensionConfig)

struct WheelConfig : ConfigAsset {};
ZOVU_FIELDS(WheelConfig)

/// The base of the tyre models.
struct TireConfig : ConfigAsset {};
ZOVU_FIELDS(TireConfig)

struct EngineConfig : ConfigAsset {};
ZOVU_FIELDS(EngineConfig)

struct GearBoxConfig : ConfigAsset {};
ZOVU_FIELDS(GearBoxConfig)

struct AccelerationConfig : ConfigAsset {};
ZOVU_FIELDS(AccelerationConfig)

}  // namespace zovu::simulation
