#include "client/app/Game.h"

#include "platform/engine/scene/RegisterScene.h"
#include "platform/engine/scene/content/SceneManager.h"

namespace zovu::client {

using namespace engine;

void RegisterFeatures() {
    RegisterScene();
}

void StartGame() {
    SceneManager::Instance().Load("Boot");
}

}  // namespace zovu::client
