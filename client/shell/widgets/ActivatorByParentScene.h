#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Keeps its object active exactly while the scene that was active at its creation is the active one. It hides the
/// menu while an online match is loaded on top of it.
class ActivatorByParentScene : public engine::Component {
private:
    void OnCreate() override;
    void FollowActiveScene();

    QPointer<engine::SceneObject> parentScene_;
    QPointer<engine::SceneObject> activeScene_;
};

}  // namespace zovu::client
