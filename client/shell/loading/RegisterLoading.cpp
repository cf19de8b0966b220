/*
 * Registers the components of the loading flow with the engine in one call. LoadingLog,
 * LoadingSettings and StartupServices are not among them, being plain helpers of
 * SceneLoaderManager rather than components.
 */
#include "client/shell/loading/RegisterLoading.h"

#include "client/shell/loading/LoadingController.h"
#include "client/shell/loading/LoadingManager.h"
#include "client/shell/loading/LoadingProgressbar.h"
#include "client/shell/loading/LoadingScreen.h"
#include "client/shell/loading/SceneLoaderManager.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

void RegisterLoading() {
    ZOVU_REGISTER_COMPONENT(LoadingController);
    ZOVU_REGISTER_COMPONENT(LoadingManager);
    ZOVU_REGISTER_COMPONENT(LoadingProgressbar);
    ZOVU_REGISTER_COMPONENT(LoadingScreen);
    ZOVU_REGISTER_COMPONENT(SceneLoaderManager);
}

}  // namespace zovu::client
