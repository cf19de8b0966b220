#pragma once

#include "platform/lockstep/frame/systems/EventQueue.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct VehicleData;

/// For the diagnostic panel; no system raises it.
struct EventVehicleDataUpdate {
    ZOVU_EVENT(100, EventFlags::None);
    EntityHandle Entity;
    const VehicleData* _vehicleData = nullptr;

    bool TryGetVehicleData(const VehicleData*& data) const {
        data = _vehicleData;
        return data != nullptr;
    }
};
ZOVU_FIELDS(EventVehicleDataUpdate, Entity)

/// For the diagnostic panel; no system raises it.
struct EventOnVehicleCreated {
    ZOVU_EVENT(101, EventFlags::None);
    EntityHandle Entity;
};
ZOVU_FIELDS(EventOnVehicleCreated, Entity)

}  // namespace zovu::simulation
