/*
 * Keeps three particle effects in step with the character's state. They are created idle as child
 * objects, and each update starts or stops them by the components found at that moment. The burst
 * at a change of visibility comes from an event instead.
 */
#include "client/views/weapons/effects/WeaponBoostView.h"

#include "platform/engine/render/components/ParticleSystem.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

void SetPlaying(ParticleSystem& effect, bool plays) {
    // This runs on every update, so only a change of state may reach the effect.
    if (plays == effect.IsPlaying()) return;
    if (plays) {
        effect.Play();
    } else {
        effect.Stop();
    }
}

}  // namespace

void WeaponBoostView::OnCreate() {
    run_ = &AddEffect("RunBoostSparks");
    gravity_ = &AddEffect("GravityBoostBubbles");
    shimmer_ = &AddEffect("InvisibleShimmer");
    SubscribeOwn(this, &EventOnPlayerChangeVisibility::Entity,
                 [this] { ParticleSystem::Spawn("InvisiblePoof", Object().Position()); });
}

void WeaponBoostView::OnUpdate() {
    SetPlaying(*run_, Read<IsRunBoost>() != nullptr);
    SetPlaying(*gravity_, Read<IsGravityBoost>() != nullptr);
    // Both conditions are needed: shown to other players, the shimmer would give the invisible one
    // away.
    SetPlaying(*shimmer_, Verified().Has<IsInvisible>(Entity()) && Binding().IsLocalPlayer());
}

ParticleSystem& WeaponBoostView::AddEffect(const QString& effect) {
    return Object().CreateChild(effect).Add<ParticleSystem>(
        ParticleSystem::Settings{.Effect = effect, .PlayOnEnable = false});
}

}  // namespace zovu::client
