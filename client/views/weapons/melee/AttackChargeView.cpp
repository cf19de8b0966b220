/*
 * Lights as many marks as the local player's charge level, held between 0 and 3: a level of 5
 * lights three, a negative one none.
 */
#include "client/views/weapons/melee/AttackChargeView.h"

#include "client/session/SimEvents.h"
#include "simulation/schema/combat/CombatEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void AttackChargeView::OnCreate() {
    SubscribeLocal(this, &EventOnAttackChargeLevelChanged::Entity,
                   [this](const auto& event) { SetLitMarks(std::clamp(event.ChargeLevel, 0, 3)); });
}

}  // namespace zovu::client

#include "moc_AttackChargeView.cpp"
