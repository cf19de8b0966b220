/*
 * Keeps an arrow at the local player and turns it toward a target. The manager creates the arrow
 * in Initialize, or on the provider's signal if there is no player view yet. A target set before
 * that waits in a buffer and is handed over on creation.
 */
#include "client/tutorial/PathTargetArrow.h"

#include "client/session/character/PlayerViewProvider.h"
#include "platform/engine/scene/content/Prefab.h"

namespace zovu::client {

using namespace engine;

void PathTargetArrow::SetTarget(SceneObject* target) {
    target_ = target;
    Object().SetActive(target != nullptr);
    if (target) Follow();
}

void PathTargetArrow::OnLateUpdate() {
    Follow();
}

void PathTargetArrow::Follow() {
    if (player_) Object().SetPosition(player_->Object().Position());
    if (!target_) return;
    const QVector3D target = target_->Position();
    // The target is taken at the arrow's own height, so one that lies higher or lower does not
    // tilt it.
    const QVector3D level{target.x(), Object().Position().y(), target.z()};
    // When the target is straight above or below there is no direction to look in, so the last
    // heading stays.
    if ((level - Object().Position()).lengthSquared() > 1e-6f) Object().LookAt(level);
}

void TutorialPathTargetManager::Initialize() {
    PlayerViewProvider* provider = PlayerViewProvider::Instance();
    if (provider && provider->GetPlayerView()) return Create(provider->GetPlayerView());
    if (provider && !waiting_) {
        waiting_ = connect(provider, &PlayerViewProvider::OnPlayerViewChanged, this,
                           [this](PlayerView* view) { Create(view); });
    }
}

void TutorialPathTargetManager::Create(PlayerView* player) {
    if (!player || arrow_ || !owner_) return;
    disconnect(std::exchange(waiting_, {}));
    SceneObject& arrow = Instantiate("tutorial/Arrow", owner_);
    arrow_ = &arrow.Require<PathTargetArrow>();
    arrow_->SetPlayer(player);
    // An empty buffer is passed on as well, and hides the new arrow.
    arrow_->SetTarget(targetBuffer_);
}

void TutorialPathTargetManager::SetTarget(SceneObject* target) {
    if (arrow_) {
        arrow_->SetTarget(target);
    } else {
        targetBuffer_ = target;
    }
}

void TutorialPathTargetManager::Dispose() {
    disconnect(std::exchange(waiting_, {}));
}

}  // namespace zovu::client

#include "moc_PathTargetArrow.cpp"
