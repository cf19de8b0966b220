/*
 * Registers the menu components that lead from choosing a level to loading it. They find one
 * another through their objects, as PlayAuto does LevelManager, which in turn needs UILoading and
 * SceneLoader, so the set belongs together.
 */
#include "client/shell/menu/RegisterLevelStart.h"

#include "client/shell/menu/ConnectionModeUIController.h"
#include "client/shell/menu/LevelManager.h"
#include "client/shell/menu/PlayAuto.h"
#include "client/shell/menu/SceneLoader.h"
#include "client/shell/menu/UILoading.h"
#include "client/shell/menu/UISelectLevelModal.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

void RegisterLevelStart() {
    ZOVU_REGISTER_COMPONENT(ConnectionModeUIController);
    ZOVU_REGISTER_COMPONENT(LevelManager);
    ZOVU_REGISTER_COMPONENT(PlayAuto);
    ZOVU_REGISTER_COMPONENT(SceneLoader);
    ZOVU_REGISTER_COMPONENT(UILoading);
    ZOVU_REGISTER_COMPONENT(UISelectLevelModal);
}

}  // namespace zovu::client
