/*
 * Publishes reload progress from the character's attack pump and the match's pump config. If
 * either is missing, the last fill stays, which is 1 at the start.
 */
#include "client/views/weapons/polled/ReloadWeaponUIBehaviour.h"

#include "client/views/weapons/TimerShare.h"
#include "simulation/schema/combat/AttackComponents.h"
#include "simulation/schema/combat/WeaponConfigs.h"
#include "simulation/schema/match/GameInitData.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void ReloadWeaponUIBehaviour::Draw(const SimFrame& frame, EntityHandle character) {
    const auto* pump = frame.Find<AttackPump>(character);
    const auto* config = frame.FindAsset(InitDataOf(frame).AttackPumpConfig);
    // The timer holds what is left, so the share is inverted: a quarter remaining shows as 0.75.
    if (pump && config) SetFill(1 - TimerShare(pump->ReloadTimer, config->ChargeReloadingTime));
}

}  // namespace zovu::client

#include "moc_ReloadWeaponUIBehaviour.cpp"
