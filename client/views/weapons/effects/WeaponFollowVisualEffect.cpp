/*
 * Hangs an effect on its victim, raised by kUp, and on request switches on the part that stays in
 * front of a camera.
 */
#include "client/views/weapons/effects/WeaponFollowVisualEffect.h"

namespace zovu::client {

using namespace engine;

void FollowTargetCameraEffect::OnLateUpdate() {
    // The guarded pointer turns null when the camera's object is destroyed, so this covers that
    // case as well as a target never set.
    if (!camera_) return;
    Object().SetPosition(camera_->ToWorld(kForward));
    Object().SetRotation(camera_->Rotation());
}

void WeaponFollowVisualEffect::SetFollowTargetEffect(SceneObject& victim) {
    Object().SetParent(&victim);
    Object().SetLocalPosition(kUp);
}

void WeaponFollowVisualEffect::SetFollowTargetCameraEffect(SceneObject& camera) {
    auto& effect = Object().Require<FollowTargetCameraEffect>();
    effect.SetTarget(&camera);
    effect.Object().SetActive(true);
}

}  // namespace zovu::client
