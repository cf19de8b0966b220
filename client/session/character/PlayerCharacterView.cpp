/*
 * Adds effects to a character's body and gives access to its model. Creation subscribes to the
 * entity's own events: a sound when it turns invisible, and a puff of particles at death and at
 * respawn. Start hands the model to PlayerCharacterGenerator, which dresses it and keeps it
 * dressed.
 */
#include "client/session/character/PlayerCharacterView.h"

#include "client/session/character/PlayerCharacterGenerator.h"
#include "client/shell/audio/AudioSystem.h"
#include "client/skins/AvatarSkinApplier.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/match/MatchEvents.h"

namespace zovu::client {

using namespace engine;

ModelRenderer& PlayerCharacterView::Model() const {
    return Object().Require<AvatarSkinApplier>().Object().Require<ModelRenderer>();
}

// The model must have a socket named HandR, because the result is dereferenced at once.
SceneObject& PlayerCharacterView::RightHand() const {
    return *Model().Socket("HandR");
}

void PlayerCharacterView::OnCreate() {
    SubscribeOwn(this, &simulation::EventOnPlayerChangeVisibility::Entity, [this](const auto& event) {
        if (!event.IsVisible) AudioSystem::Play(SoundType::InvisibleCapeUse, &Object());
    });

    const auto poof = [this] { ParticleSystem::Spawn("CharacterPoof", Object().Position()); };
    SubscribeOwn(this, &simulation::EventOnEntityDeath::Entity, poof);
    SubscribeOwn(this, &simulation::EventOnRespawnEntity::Entity, poof);
}

void PlayerCharacterView::OnStart() {
    PlayerCharacterGenerator::KeepDressed(*this, Model().Object());
}

}  // namespace zovu::client
