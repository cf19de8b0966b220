/*
 * Plays a sound and an effect when its entity's stun level rises, and another sound on ragdoll
 * events. The object needs children named HitSound and TumbleSound, each giving an
 * AudioPitchPlayer.
 */
#include "client/views/weapons/melee/HitReactionView.h"

#include "client/views/weapons/melee/AudioPitchPlayer.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/ReactionComponents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void HitReactionView::OnCreate() {
    // Starting from the current level keeps a view created in mid-stun from sounding for levels
    // gained earlier.
    if (const auto* stunable = Verified().Find<Stunable>(Entity())) stunLevel_ = stunable->StunLevel;

    auto* hitSound = &Object().Find("HitSound")->Require<AudioPitchPlayer>();
    SubscribeOwn(this, &EventStunDataChanged::entity, [this, hitSound](const auto& event) {
        // The new level is stored even when it falls, so 2 to 1 is silent and a later 1 to 2
        // sounds again.
        if (event.StunLevel <= std::exchange(stunLevel_, event.StunLevel)) return;
        hitSound->Play();
        ParticleSystem::Spawn("Bonk", Object().Position());
    });

    auto* tumbleSound = &Object().Find("TumbleSound")->Require<AudioPitchPlayer>();
    SubscribeOwn(this, &EventToggleRagdoll::Entity, [tumbleSound] { tumbleSound->Play(); });
    SubscribeOwn(this, &EventToggleFreezeRagdoll::Entity, [tumbleSound] { tumbleSound->Play(); });
}

}  // namespace zovu::client
