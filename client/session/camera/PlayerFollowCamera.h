#pragma once

#include <QPointer>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

/// Keeps its object behind a target, facing as the target does, and in front of whatever scenery is in between. Where
/// a wall leaves too little room behind the target, it rises over it instead, so that it never comes inside the
/// character; whatever still stands between the two is drawn see-through.
class PlayerFollowCamera : public engine::Component, public engine::SceneSingleton<PlayerFollowCamera> {
public:
    /// After the target has been turned, and before whatever needs the camera's place.
    static constexpr int kUpdateOrder = -100;

    /// The target is at the middle of a body, which keeps it steady while the body tumbles.
    void SetTarget(engine::SceneObject* target) { target_ = target; }
    engine::SceneObject* Target() const { return target_; }
    /// The point that it looks at.
    const QVector3D& Focus() const { return focus_; }
    /// Off, it passes through the scenery.
    void ToggleDefaultLayerCollision(bool collides) { collides_ = collides; }

    /// Metres from the focus, where nothing is in the way.
    float Distance = 6.5f;
    /// Metres from the focus that the camera keeps, rising if it must.
    static constexpr float kNearest = 1.7f;

private:
    void OnLateUpdate() override;
    int UpdateOrder() const override { return kUpdateOrder; }

    void FollowTarget();
    /// From 0, straight behind, towards overhead: the least rise that leaves the camera room.
    float NeededRise(const QQuaternion& rotation) const;
    float FreeDistance(const QVector3D& from, const QVector3D& direction, float wanted) const;

    QPointer<engine::SceneObject> target_;
    bool collides_ = true;
    QVector3D focus_;
    float height_ = 0;  // of the target, lagging so that a jump shows as one
    float shownDistance_ = Distance;
    float rise_ = 0;
};

}  // namespace zovu::client
