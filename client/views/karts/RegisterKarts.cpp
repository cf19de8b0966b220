/*
 * Enters the kart components in the component registry, from the race's bootstrap to the driver,
 * the sound and the tuning figures. AxleView is not among them, because it is a plain class that
 * VehicleView builds for itself.
 */
#include "client/views/karts/RegisterKarts.h"

#include "client/views/karts/KartEngineSound.h"
#include "client/views/karts/RacingBootstrap.h"
#include "client/views/karts/RacingKartHeadFixer.h"
#include "client/views/karts/RacingKartSkinApplier.h"
#include "client/views/karts/VehicleStats.h"
#include "client/views/karts/VehicleView.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

void RegisterKarts() {
    ZOVU_REGISTER_COMPONENT(KartEngineSound);
    ZOVU_REGISTER_COMPONENT(RacingBootstrap);
    ZOVU_REGISTER_COMPONENT(RacingKartHeadFixer);
    ZOVU_REGISTER_COMPONENT(RacingKartSkinApplier);
    ZOVU_REGISTER_COMPONENT(VehicleStats);
    ZOVU_REGISTER_COMPONENT(VehicleView);
}

}  // namespace zovu::client
