/*
 * Spawns particles and switches trails for a character, and turns the animator's "Footstep" events
 * into `OnFootstep`.
 */
#include "client/session/character/AnimationProvider.h"

#include "platform/engine/render/components/Animator.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "platform/engine/render/components/TrailRenderer.h"

namespace zovu::client {

using namespace engine;

void AnimationProvider::OnCreate() {
    // The trails are gathered once, so one that is added below the object later is not switched by
    // `SetTrailEmitting`.
    trails_ = Object().GetAllInChildren<TrailRenderer>();
    connect(&Object().Require<ModelRenderer>().GetAnimator(), &Animator::EventReached, this,
            [this](const QString& name) {
                if (name == "Footstep") emit OnFootstep();
            });
}

void AnimationProvider::PlayJumpAnimation() {
    if (IsActiveAndEnabled()) ParticleSystem::Spawn("AirJump", Object().Position());
}

void AnimationProvider::PlayLanding() {
    if (IsActiveAndEnabled()) ParticleSystem::Spawn("LandingDust", Object().Position());
    // The signal is outside the check: an inactive object raises no dust but still reports its
    // landing as a footstep.
    emit OnFootstep();
}

void AnimationProvider::SetTrailEmitting(bool emitting) {
    for (TrailRenderer* trail : trails_) trail->SetEmitting(emitting);
}

}  // namespace zovu::client

#include "moc_AnimationProvider.cpp"
