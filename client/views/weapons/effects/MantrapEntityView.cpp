/*
 * Shows a trap from the moment it springs until its entity is gone. The event shuts it with a
 * sound and particles, while a trap that had sprung before this view started is shut silently.
 * Once shut, it counts down on each update and moves with its victim.
 */
#include "client/views/weapons/effects/MantrapEntityView.h"

#include "client/shell/audio/AudioSystem.h"
#include "client/views/SimMath.h"
#include "client/views/weapons/effects/DurationView.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

constexpr float kHalfsRotation = 55;

}  // namespace

void MantrapEntityView::OnCreate() {
    duration_ = &Object().Require<DurationView>();
    SubscribeOwn(this, &EventOnPlayerTrapped::MantrapEntity, [this] {
        AudioSystem::Play(SoundType::MantrapTriggered, &Object());
        ParticleSystem::Spawn("Bonk", Object().Position());
        Shut();
    });
    connect(&Binding(), &EntityViewBinding::OnEntityDestroyed, this,
            [this] { ParticleSystem::Spawn("Puff", Object().Position()); });
}

void MantrapEntityView::OnStart() {
    const auto* trap = Verified().Find<Mantrap>(Entity());
    if (trap && trap->IsHitTarget) Shut();
}

void MantrapEntityView::OnUpdate() {
    // An open trap has nothing to update, so the lookup is skipped. The same return covers a trap
    // that the predicted frame does not hold.
    const auto* trap = isShut_ ? Predicted().Find<Mantrap>(Entity()) : nullptr;
    if (!trap) return;
    // The cast drops the fraction and SetDurationText adds one, so 2.4 seconds left show as 3.
    duration_->SetDurationText(static_cast<int>(trap->Timer.ToFloat()));
    if (const auto* victim = Predicted().Find<EntityTransform>(trap->Victim))
        Object().SetPosition(ToVector(victim->Position));
}

void MantrapEntityView::Shut() {
    isShut_ = true;
    duration_->ChangeVisibilityAtOnce(true);
    // The angles are set, not added, so a second call, from the event as well as from OnStart,
    // leaves the halves where they are.
    Object().Find("TrapHalf")->SetLocalRotation(Euler(kHalfsRotation, 0, 0));
    Object().Find("TrapSecondHalf")->SetLocalRotation(Euler(-kHalfsRotation, 0, 0));
}

}  // namespace zovu::client
