/*
 * Forwards to the player, and marks the pose stale whenever the clips may have changed it.
 * ModelRenderer clears the mark when it samples the player, so several steps between two samples
 * cost one sampling.
 */
#include "platform/engine/render/components/Animator.h"

#include "platform/engine/core/Time.h"

namespace zovu::engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    player_.SetController(std::move(controller));
    isPoseStale_ = true;
}

bool Animator::Play(const QString& clip, float progress, float fadeSeconds) {
    isPoseStale_ = true;
    return player_.Play(clip, progress, fadeSeconds);
}

void Animator::OnUpdate() {
    isPoseStale_ = true;
    for (const QString& event : player_.Advance(Time::Delta() * Speed)) emit EventReached(event);
}

}  // namespace zovu::engine

#include "moc_Animator.cpp"
