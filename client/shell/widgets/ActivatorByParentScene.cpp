/*
 * Switches the object on or off when the active scene changes, by comparing that scene with the
 * one noted at creation.
 */
#include "client/shell/widgets/ActivatorByParentScene.h"

#include "platform/engine/scene/World.h"

namespace zovu::client {

using namespace engine;

void ActivatorByParentScene::OnCreate() {
    parentScene_ = activeScene_ = &App().GetWorld().ActiveScene();

    // Not an update, which would stop with the object.
    connect(&App(), &Application::UpdatesFinished, this, &ActivatorByParentScene::FollowActiveScene);
}

void ActivatorByParentScene::FollowActiveScene() {
    SceneObject* active = &App().GetWorld().ActiveScene();
    // The exchange notes the new scene and yields the old one, so SetActive is called only on a
    // change.
    if (std::exchange(activeScene_, active) != active) Object().SetActive(active == parentScene_);
}

}  // namespace zovu::client
