#include "client/app/Game.h"

#include "client/shell/assets/RegisterAssets.h"
#include "client/shell/loading/RegisterLoading.h"
#include "client/shell/menu/RegisterLevelStart.h"
#include "platform/engine/scene/RegisterScene.h"
#include "platform/engine/scene/content/SceneManager.h"

namespace zovu::client {

using namespace engine;

void RegisterFeatures() {
    RegisterScene();
    RegisterAssets();
    RegisterLoading();
    RegisterLevelStart();
}

void StartGame() {
    SceneManager::Instance().Load("Boot");
}

}  // namespace zovu::client
