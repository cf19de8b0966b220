/*
 * Feeds the reload view from two sources: the reload ticks while the controller is active, and the
 * verified frame at the moment it is enabled. Both go through UpdateView, which turns the two
 * times into a share.
 */
#include "client/views/weapons/melee/AttackReloadView.h"

#include "client/session/SimEvents.h"
#include "client/views/weapons/TimerShare.h"
#include "simulation/schema/combat/AttackComponents.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/WeaponConfigs.h"
#include "simulation/schema/match/GameInitData.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void AttackReloadViewController::OnCreate() {
    Subscribe<EventOnAttackReloadTick>(this, [this](const auto& event) {
        if (IsActiveAndEnabled()) UpdateView(event.FullReloadValue, event.CurrentReloadValue);
    });
}

// Ticks that came while it was disabled were dropped, so without this the view would show an old
// value until the next one.
void AttackReloadViewController::OnEnable() {
    const SimFrame* frame = ZovuSim::Verified();
    if (!frame) return;
    const auto* pump = frame->Find<AttackPump>(ZovuSim::LocalCharacter());
    const auto* config = frame->FindAsset(InitDataOf(*frame).AttackPumpConfig);
    if (pump && config) UpdateView(config->ChargeReloadingTime, pump->ReloadTimer);
}

void AttackReloadViewController::UpdateView(Fixed64 full, Fixed64 current) {
    // TimerShare takes the current time first, the reverse of this method's own order, and both
    // have the same type.
    Object().Require<AttackReloadView>().SetFill(TimerShare(current, full));
}

}  // namespace zovu::client

#include "moc_AttackReloadView.cpp"
