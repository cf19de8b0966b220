/*
 * Runs the bee swarm around a character from the start event to the end event. A debuff already
 * under way when the view starts is picked up from the verified frame, and destroying the view
 * ends the swarm too. For the local player the camera's distance changes with it and is put back
 * at the end.
 */
#include "client/views/weapons/effects/WeaponEffectsView.h"

#include "client/session/camera/PlayerFollowCamera.h"
#include "client/shell/audio/AudioSystem.h"
#include "platform/engine/scene/content/Prefab.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/WeaponEffectComponents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void WeaponEffectsView::OnCreate() {
    SubscribeOwn(this, &EventOnStartBeeWeaponDebuff::Entity, [this](const auto& event) {
        AudioSystem::Play(SoundType::BeeWeaponAttack, &Object());
        StartSwarm(event.CameraDistance);
    });
    SubscribeOwn(this, &EventOnEndBeeWeaponDebuff::Entity, &WeaponEffectsView::EndSwarm);
}

void WeaponEffectsView::OnStart() {
    if (const auto* debuff = Verified().Find<BeeDebuff>(Entity())) StartSwarm(debuff->CameraDistance);
}

void WeaponEffectsView::StartSwarm(Fixed64 cameraDistance) {
    // A repeated start, such as the event after OnStart, keeps the swarm there is, so neither the
    // effect nor its sound is doubled.
    if (!swarm_) {
        AudioSystem::Play(SoundType::BeesSwarm, &Object());
        swarm_ = &Instantiate("weapons/BeeSwarm").Require<WeaponFollowVisualEffect>();
        swarm_->SetFollowTargetEffect(Object());
    }

    PlayerFollowCamera* camera = PlayerFollowCamera::Instance();
    if (!camera || !Binding().IsLocalPlayer()) return;
    swarm_->SetFollowTargetCameraEffect(camera->Object());
    // Only the first start may store the distance. If it was 7 and two starts set 10 and then 12,
    // storing again would bring the camera back to 10.
    if (!originalCameraDistance_) originalCameraDistance_ = camera->Distance;
    camera->Distance = cameraDistance.ToFloat();
}

void WeaponEffectsView::EndSwarm() {
    if (swarm_) {
        AudioSystem::Stop(SoundType::BeesSwarm);
        swarm_->Object().Destroy();
        swarm_ = nullptr;
    }

    // Taking the value out also clears it, so a second call, as from OnDestroy after the end
    // event, leaves the camera alone.
    const std::optional<float> distance = std::exchange(originalCameraDistance_, std::nullopt);
    if (PlayerFollowCamera* camera = PlayerFollowCamera::Instance(); camera && distance) camera->Distance = *distance;
}

}  // namespace zovu::client
