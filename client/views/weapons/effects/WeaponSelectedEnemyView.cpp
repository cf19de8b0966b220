/*
 * Moves the target mark from one character to the next as the local player's selection changes. An
 * empty handle, which OnDestroy passes, just takes the mark off.
 */
#include "client/views/weapons/effects/WeaponSelectedEnemyView.h"

#include "simulation/schema/combat/CombatEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void WeaponSelectedEnemyView::OnCreate() {
    SubscribeOwn(this, &EventOnNewClosestToPlayerSelected::PlayerEntity, [this](const auto& event) {
        if (Binding().IsLocalPlayer()) Mark(event.TargetEntity);
    });
}

void WeaponSelectedEnemyView::Mark(EntityHandle target) {
    // The old mark has to go first: if the same target is picked again, the last line then marks
    // it anew.
    if (target_ && !target_->IsDestroyed()) target_->SetTargeted(false);
    const EntityViewBinding* view = target ? EntityViewBinding::Find(target) : nullptr;
    target_ = view ? view->Object().GetInChildren<CharacterTint>() : nullptr;
    if (target_) target_->SetTargeted(true);
}

}  // namespace zovu::client
