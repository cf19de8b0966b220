/*
 * Scales its object each frame by how much of the collecting time has passed, read from the
 * verified frame. With no collectible or config the object keeps its last scale.
 */
#include "client/views/weapons/pedestals/CollactibleTimerBehaviour.h"

#include "client/views/weapons/TimerShare.h"
#include "simulation/schema/combat/Collectibles.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void CollactibleTimerBehaviour::OnUpdate() {
    const auto* collectible = Verified().Find<Collectible>(Entity());
    const auto* config = collectible ? Verified().FindAsset(collectible->Config) : nullptr;
    if (!config) return;
    // The timer holds what is left: with 4 to collect and 1 remaining, 3 are spent.
    const Fixed64 spent = config->TimeToCollect - collectible->TimerToCollect;
    Object().SetLocalScale(kOne * TimerShare(spent, config->TimeToCollect));
}

}  // namespace zovu::client
