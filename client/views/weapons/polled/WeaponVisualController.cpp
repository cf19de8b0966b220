/*
 * Polls the entity's inventory and swaps the weapon model through a coroutine that shrinks the old
 * one, replaces it and grows the new one. The stored index marks the last change acted on, and the
 * running task holds back further changes. Stopping the task and clearing the index forces a fresh
 * swap.
 */
#include "client/views/weapons/polled/WeaponVisualController.h"

#include "client/views/weapons/held/WeaponAttachPoint.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "simulation/schema/combat/WeaponComponents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void WeaponVisualController::ForceUpdateWeapon() {
    switch_.Stop();
    // The index was recorded when the stopped switch began, so without this reset the next update
    // would see no change.
    index_ = kNoIndex;
}

void WeaponVisualController::OnStart() {
    if (!Object().GetInParent<EntityViewBinding>()) {
        Log::Error("[WeaponVisualController] It needs an entity view binding on its object.");
        // Disabling it keeps OnUpdate from using a binding that isn't there.
        return SetEnabled(false);
    }
    WeaponDisplayData::WarnIfMissing("visuals");
    if (!attachPoint_) attachPoint_ = FindWeaponAttachPoint(Binding().Object());
    Log::Info("WeaponVisualController initialized for entity: {}, IsLocal: {}", Entity().Index,
              Binding().IsLocalPlayer());
}

void WeaponVisualController::OnUpdate() {
    // The local player's own switch shows at once from prediction; other players' follow confirmed
    // frames.
    const auto* inventory = (Binding().IsLocalPlayer() ? Predicted() : Verified()).Find<WeaponInventory>(Entity());
    // Returning before the index is stored leaves a change made during a switch to be noticed
    // after it.
    if (!inventory || switch_.IsRunning()) return;

    const int index = inventory->CurrentWeaponIndex;
    if (std::exchange(index_, index) == index) return;
    const WeaponSpecRef spec =
        index < WeaponInventory::kSlotCount ? inventory->Weapons[index].WeaponSpec : WeaponSpecRef{};
    switch_ = SwitchTo(catalogue_->GetWeaponTemplate(spec));
}

// The model name is taken by value because it must live in the coroutine frame across the waits.
Task<> WeaponVisualController::SwitchTo(QString model) {
    co_await ScaleWeapon(1, 0);
    if (weapon_) weapon_->Destroy();
    weapon_ = nullptr;
    if (model.isEmpty() || !attachPoint_) co_return;

    weapon_ = &attachPoint_->CreateChild(model);
    weapon_->Add<ModelRenderer>(model);
    // The coroutine starts at once and sets scale 0 before its first wait, so an animated weapon
    // doesn't flash at full size.
    co_await ScaleWeapon(0, 1);
}

Task<> WeaponVisualController::ScaleWeapon(float from, float to) {
    // Each half gets half the time, 0.15 of the default 0.3 seconds. With 0 the loop is skipped
    // and the final scale is set directly.
    const float seconds = settings_.HideWeaponDuringTransition ? settings_.WeaponSwitchAnimationTime / 2 : 0;
    for (float elapsed = 0; elapsed < seconds && weapon_; elapsed += Time::Delta()) {
        const float t = elapsed / seconds;
        // The curve eases at both ends: t of 0.25 gives about 0.16, and 0.5 gives 0.5.
        weapon_->SetLocalScale(kOne * engine::Lerp(from, to, t * t * (3 - 2 * t)));
        co_await Wait::NextFrame();
    }
    // The loop ends before t reaches 1, so the exact target is set here. The weapon may have been
    // destroyed during a wait.
    if (weapon_) weapon_->SetLocalScale(kOne * to);
}

}  // namespace zovu::client
