/*
 * Sends the staged loader, created if need be, to the menu scene.
 */
#include "client/shell/loading/LoadingManager.h"

#include "client/shell/loading/SceneLoaderManager.h"

namespace zovu::client {

void LoadingManager::OnCreate() {
    SceneLoaderManager::FindOrCreate().LoadScene("Menu");
}

}  // namespace zovu::client
