/*
 * Follows the entity's visibility events and also checks for IsInvisible at start, since a
 * character that is already invisible by then may raise no further event.
 */
#include "client/session/character/ShownWhileVisible.h"

#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"

namespace zovu::client {

using namespace simulation;

void ShownWhileVisible::OnCreate() {
    SubscribeOwn(this, &EventOnPlayerChangeVisibility::Entity,
                 [this](const auto& event) { Object().SetActive(event.IsVisible); });
}

void ShownWhileVisible::OnStart() {
    if (Verified().Has<IsInvisible>(Entity())) Object().SetActive(false);
}

}  // namespace zovu::client
