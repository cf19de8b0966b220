#include "simulation/match/spawn/DisconnectSystem.h"

#include "simulation/schema/Globals.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/movement/MovementComponents.h"

namespace zovu::simulation {
namespace {

/// A session keeps a slot empty for as long, so that nobody inherits a character.
constexpr int kAbsentTicksToDestroy = 15;

}  // namespace

void DisconnectSystem::Update(SimFrame& frame) {
    GlobalsOf(frame).DisconnectTime += frame.DeltaTime();
    for (auto [entity, link, controller] : frame.Each<PlayerLink, PlayerPlatformController>()) {
        controller.DisconnectedTicks = frame.IsPresent(link.Player) ? 0 : controller.DisconnectedTicks + 1;
        if (controller.DisconnectedTicks >= kAbsentTicksToDestroy) frame.Destroy(entity);
    }
}

}  // namespace zovu::simulation
