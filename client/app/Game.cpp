#include "client/app/Game.h"

#include "client/shell/assets/RegisterAssets.h"
#include "client/shell/loading/RegisterLoading.h"
#include "client/shell/menu/RegisterLevelStart.h"
#include "client/shell/save/RegisterSave.h"
#include "platform/engine/render/RegisterRender.h"
#include "platform/engine/scene/RegisterScene.h"
#include "platform/engine/scene/content/SceneManager.h"

namespace zovu::client {

using namespace engine;

void RegisterFeatures() {
    RegisterScene();
    RegisterRender();
    RegisterAssets();
    RegisterSave();
    RegisterLoading();
    RegisterLevelStart();
}

void StartGame() {
    SceneManager::Instance().Load("AwaitInit");
}

}  // namespace zovu::client
