#pragma once

#include <vector>

#include "platform/engine/scene/collision/Collider.h"

namespace zovu::engine {

/// Reports, after the updates, the characters that come into and leave the collider of its object. A visitor counts
/// as the sphere around its collider.
class Trigger : public Component {
    Q_OBJECT

signals:
    void Entered(zovu::engine::SceneObject* visitor);

    /// Also when the visitor is disabled or destroyed, or the trigger is disabled. The visitor is still there.
    void Exited(zovu::engine::SceneObject* visitor);

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    // After every other late update, so that a visitor destroyed in this frame is seen to leave before it is deleted.
    int UpdateOrder() const override { return std::numeric_limits<int>::max(); }

    void SetVisitors(std::vector<QPointer<Collider>> visitors);

    std::vector<QPointer<Collider>> visitors_;
};

}  // namespace zovu::engine
