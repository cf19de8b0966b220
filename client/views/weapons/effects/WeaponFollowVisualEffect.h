#pragma once

#include <QPointer>

#include <QVector3D>

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Hangs its object in front of a camera.
class FollowTargetCameraEffect : public engine::Component {
public:
    void SetTarget(engine::SceneObject* camera) { camera_ = camera; }

private:
    void OnLateUpdate() override;

    QPointer<engine::SceneObject> camera_;
};

/// An effect on a victim, with a part that only the victim sees.
class WeaponFollowVisualEffect : public engine::Component {
public:
    void SetFollowTargetEffect(engine::SceneObject& victim);
    void SetFollowTargetCameraEffect(engine::SceneObject& camera);
};

}  // namespace zovu::client
