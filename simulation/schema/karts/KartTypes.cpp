/*
 * Registers the kart assets, components and events with the schema builder.
 */
#include "platform/lockstep/physics/PhysicsSettings.h"
#include "simulation/schema/TypeLists.h"
#include "simulation/schema/karts/KartComponents.h"
#include "simulation/schema/karts/KartConfigs.h"
#include "simulation/schema/karts/KartEvents.h"
#include "simulation/schema/karts/TireConfigs.h"

namespace zovu::simulation {

void AddKartTypes(SchemaBuilder& builder) {
    // TireConfig is not listed: its Update is pure virtual, so only the two final models can be
    // instantiated.
    builder.AddAssets<VehicleConfig, AxleConfig, SuspensionConfig, WheelConfig, EngineConfig, GearBoxConfig,
                      AccelerationConfig, ArcadeModel, SmoothModel>();
    // Axles, wheels and the drive train are stored inside VehicleState.
    builder.AddComponents<VehicleState, RacingDirection>();
    builder.AddEvents<EventVehicleDataUpdate, EventOnVehicleCreated>();
}

}  // namespace zovu::simulation
