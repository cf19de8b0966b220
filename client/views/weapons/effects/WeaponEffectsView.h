#pragma once

#include <QPointer>
#include <optional>

#include "client/session/binding/EntityView.h"
#include "client/views/weapons/effects/WeaponFollowVisualEffect.h"

namespace zovu::client {

/// The swarm around a character who has been set upon by bees. It also gets into the local victim's view.
class WeaponEffectsView : public EntityView {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { EndSwarm(); }

    void StartSwarm(lockstep::Fixed64 cameraDistance);
    void EndSwarm();

    QPointer<WeaponFollowVisualEffect> swarm_;
    std::optional<float> originalCameraDistance_;  // while the camera's is changed
};

}  // namespace zovu::client
