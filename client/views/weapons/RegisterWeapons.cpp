/*
 * Registers the weapon components, from the bar and the pedestals to effects and input, in one
 * call with the engine's component registry.
 */
#include "client/views/weapons/RegisterWeapons.h"

#include "client/views/weapons/bar/WeaponInventoryControl.h"
#include "client/views/weapons/bar/WeaponInventoryWeaponUIControl.h"
#include "client/views/weapons/effects/CharacterTint.h"
#include "client/views/weapons/effects/DurationView.h"
#include "client/views/weapons/effects/MantrapEntityView.h"
#include "client/views/weapons/effects/PullRopeEntityView.h"
#include "client/views/weapons/effects/RagdollController.h"
#include "client/views/weapons/effects/WeaponAreaOfEffectView.h"
#include "client/views/weapons/effects/WeaponBoostView.h"
#include "client/views/weapons/effects/WeaponEffectsView.h"
#include "client/views/weapons/effects/WeaponFollowVisualEffect.h"
#include "client/views/weapons/effects/WeaponHeadOfMedusaEffect.h"
#include "client/views/weapons/effects/WeaponSelectedEnemyView.h"
#include "client/views/weapons/held/EquippedWeaponVisual.h"
#include "client/views/weapons/input/ChangeWeaponInput.h"
#include "client/views/weapons/input/WeaponAimInputUI.h"
#include "client/views/weapons/input/WeaponMeleeInput.h"
#include "client/views/weapons/melee/AttackChargeView.h"
#include "client/views/weapons/melee/AttackReloadView.h"
#include "client/views/weapons/melee/AudioPitchPlayer.h"
#include "client/views/weapons/melee/ChargeAttackView.h"
#include "client/views/weapons/melee/HitReactionView.h"
#include "client/views/weapons/melee/StunView.h"
#include "client/views/weapons/pedestals/CollactibleTimerBehaviour.h"
#include "client/views/weapons/pedestals/CollectibleWeapon.h"
#include "client/views/weapons/pedestals/CollectibleWeaponView.h"
#include "client/views/weapons/polled/InventoryUIManager.h"
#include "client/views/weapons/polled/InventoryWeaponSlotBehaviour.h"
#include "client/views/weapons/polled/ReloadWeaponUIBehaviour.h"
#include "client/views/weapons/polled/WeaponVisualController.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

// The entries are in alphabetical order, while the includes above are grouped by folder. A new
// component needs both its entry here and the header that declares it, because the macro is given
// the type itself.
void RegisterWeapons() {
    // No include above is named after this type, so one of the listed headers has to bring it in.
    // The same goes for `AttackReloadViewController`, `CollectibleWeaponLimitedQuantity`,
    // `FollowTargetCameraEffect`, `StunViewController` and `WeaponUI`; check for them before
    // dropping an include that seems to be spare.
    ZOVU_REGISTER_COMPONENT(AttackChargeParticles);
    ZOVU_REGISTER_COMPONENT(AttackChargeView);
    ZOVU_REGISTER_COMPONENT(AttackReloadView);
    ZOVU_REGISTER_COMPONENT(AttackReloadViewController);
    ZOVU_REGISTER_COMPONENT(AudioPitchPlayer);
    // `WeaponInventoryControl` requires this on its own object and hands it the slot that was
    // clicked.
    ZOVU_REGISTER_COMPONENT(ChangeWeaponInput);
    ZOVU_REGISTER_COMPONENT(CharacterTint);
    ZOVU_REGISTER_COMPONENT(ChargeAttackView);
    ZOVU_REGISTER_COMPONENT(CollactibleTimerBehaviour);
    ZOVU_REGISTER_COMPONENT(CollectibleWeapon);
    ZOVU_REGISTER_COMPONENT(CollectibleWeaponLimitedQuantity);
    ZOVU_REGISTER_COMPONENT(CollectibleWeaponView);
    ZOVU_REGISTER_COMPONENT(DurationView);
    // Takes its model from `WeaponDisplayTemplate` in the catalogue, whereas
    // `WeaponVisualController` uses `WeaponTemplate`.
    ZOVU_REGISTER_COMPONENT(EquippedWeaponVisual);
    ZOVU_REGISTER_COMPONENT(FollowTargetCameraEffect);
    ZOVU_REGISTER_COMPONENT(HitReactionView);
    ZOVU_REGISTER_COMPONENT(InventoryUIManager);
    ZOVU_REGISTER_COMPONENT(InventoryWeaponSlotBehaviour);
    ZOVU_REGISTER_COMPONENT(MantrapEntityView);
    ZOVU_REGISTER_COMPONENT(PullRopeEntityView);
    ZOVU_REGISTER_COMPONENT(RagdollController);
    ZOVU_REGISTER_COMPONENT(ReloadWeaponUIBehaviour);
    ZOVU_REGISTER_COMPONENT(StunView);
    ZOVU_REGISTER_COMPONENT(StunViewController);
    ZOVU_REGISTER_COMPONENT(WeaponAimInputUI);
    ZOVU_REGISTER_COMPONENT(WeaponAreaOfEffectView);
    ZOVU_REGISTER_COMPONENT(WeaponBoostView);
    ZOVU_REGISTER_COMPONENT(WeaponEffectsView);
    ZOVU_REGISTER_COMPONENT(WeaponFollowVisualEffect);
    ZOVU_REGISTER_COMPONENT(WeaponHeadOfMedusaEffect);
    // Needs `ChangeWeaponInput` and `WeaponInventoryWeaponUIControl` beside it on the same object.
    ZOVU_REGISTER_COMPONENT(WeaponInventoryControl);
    ZOVU_REGISTER_COMPONENT(WeaponInventoryWeaponUIControl);
    ZOVU_REGISTER_COMPONENT(WeaponMeleeInput);
    ZOVU_REGISTER_COMPONENT(WeaponSelectedEnemyView);
    // The panels that `WeaponInventoryWeaponUIControl` looks for among its object's children and
    // switches by weapon type.
    ZOVU_REGISTER_COMPONENT(WeaponUI);
    ZOVU_REGISTER_COMPONENT(WeaponVisualController);
}

}  // namespace zovu::client
