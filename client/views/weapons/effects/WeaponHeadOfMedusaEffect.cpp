/*
 * Handles both roles a character can have with this weapon: the debuff event switches the stone
 * tint, and the attack event plays the user's sound and gaze. The tint goes through CharacterTint,
 * which settles it against the target mark.
 */
#include "client/views/weapons/effects/WeaponHeadOfMedusaEffect.h"

#include "client/shell/audio/AudioSystem.h"
#include "client/views/weapons/effects/CharacterTint.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void WeaponHeadOfMedusaEffect::OnCreate() {
    SubscribeOwn(this, &EventOnChangeHeadOfMedusaWeaponDebuff::Entity, [this](const auto& event) {
        Object().Require<CharacterTint>().SetStone(event.IsActive);
        // The chips do not depend on IsActive, so they fly when the stone ends as well.
        ParticleSystem::Spawn("StoneChips", Object().Position());
    });
    SubscribeOwn(this, &EventPerformHeadOfMedusaWeaponAttack::PlayerEntity, [this] {
        AudioSystem::Play(SoundType::HeadOfMedusaUse, &Object());
        ParticleSystem::Spawn("MedusaGaze", Object().Position());
    });
}

void WeaponHeadOfMedusaEffect::OnStart() {
    // A character who is already stone when the view starts gets the tint without the chips.
    if (Verified().Has<HeadOfMedusaDebuff>(Entity())) Object().Require<CharacterTint>().SetStone(true);
}

}  // namespace zovu::client
