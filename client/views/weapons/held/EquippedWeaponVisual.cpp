/*
 * Shows the model of the weapon that a character has equipped, at the start and after each change.
 * Models are children of the attach point and stay in a pool, found by their weapon spec, so a
 * switch of weapons only deactivates one object and activates another.
 */
#include "client/views/weapons/held/EquippedWeaponVisual.h"

#include "client/views/weapons/held/WeaponAttachPoint.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "simulation/schema/combat/CombatEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void EquippedWeaponVisual::OnCreate() {
    SubscribeOwn(this, &EventChangeEquippedWeapon::PlayerEntity,
                 [this](const auto& event) { Show(event.equippedWeapon); });
}

void EquippedWeaponVisual::OnStart() {
    WeaponDisplayData::WarnIfMissing("visuals");
    attachPoint_ = FindWeaponAttachPoint(Binding().Object());
    if (const auto* equipped = Verified().Find<EquippedWeapon>(Entity())) Show(*equipped);
}

void EquippedWeaponVisual::Show(const EquippedWeapon& equipped) {
    // An event that arrives before OnStart is dropped here without loss, since OnStart reads the
    // equipped weapon itself. A character without an attach point shows no weapon.
    if (!attachPoint_) return;
    if (current_) current_->Object().SetActive(false);

    // With nothing equipped, or a weapon that the verified frame does not hold, current_ becomes
    // null and the hand stays empty.
    const auto* weapon = equipped.IsEquipped ? Verified().Find<Weapon>(equipped.WeaponEntity) : nullptr;
    current_ = weapon ? FindOrCreateModel(weapon->WeaponSpec) : nullptr;
    if (current_) current_->Object().SetActive(true);
}

WeaponDisplayTemplate* EquippedWeaponVisual::FindOrCreateModel(WeaponSpecRef spec) {
    const auto pooled = std::ranges::find(pool_, spec, &WeaponDisplayTemplate::WeaponSpec);
    if (pooled != pool_.end()) return *pooled;

    const QString model = WeaponDisplayData::Instance().GetWeaponDisplayTemplate(spec);
    // A spec without a model is not put into the pool, so it is looked up again each time.
    if (model.isEmpty()) return nullptr;
    SceneObject& object = attachPoint_->CreateChild(model);
    object.Add<ModelRenderer>(model);
    return pool_.emplace_back(&object.Add<WeaponDisplayTemplate>(spec));
}

}  // namespace zovu::client
