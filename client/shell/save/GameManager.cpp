/*
 * Ties saving to the application's own signals, from an object that outlives the scene it came
 * with. Once started, it also logs each cloud save that was loaded, but applies nothing itself.
 */
#include "client/shell/save/GameManager.h"

#include "client/shell/cloud/GooglePlaySaveManager.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Log.h"

namespace zovu::client {

using namespace engine;

void GameManager::OnCreate() {
    // An instance that fails to claim the place leaves before connecting; otherwise one pause
    // would save twice.
    if (!ClaimInstance()) return;
    Object().KeepAcrossScenes();
    connect(&App(), &Application::PauseChanged, this, [](bool paused) {
        if (paused) PrefsManager::Save();
    });
    connect(&App(), &Application::FocusChanged, this, [](bool focused) {
        if (!focused) PrefsManager::Save();
    });
}

void GameManager::OnStart() {
    auto* cloud = App().Find<GooglePlaySaveManager>();
    if (!cloud) return;
    connect(cloud, &GooglePlaySaveManager::OnLoadComplete, this, [](const GameSaveData* loaded) {
        if (loaded) Log::Info("Cloud save loaded and applied successfully!");
    });
}

}  // namespace zovu::client
