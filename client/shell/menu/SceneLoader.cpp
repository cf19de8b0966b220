/*
 * Hands the scene to SceneLoaderManager if there is one and relays its failure signal; otherwise
 * it polls a load of its own and delays activation so that the bar can catch up.
 */
#include "client/shell/menu/SceneLoader.h"

#include "client/shell/loading/SceneLoaderManager.h"
#include "platform/engine/async/Wait.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kCheckDelaySeconds = 0.1f;
constexpr float kProgressbarDelaySeconds = 0.5f;

}  // namespace

void SceneLoader::LoadScene(const QString& sceneName, LoadSceneMode mode) {
    if (SceneLoaderManager* staged = SceneLoaderManager::Instance()) {
        // A unique connection keeps repeated loads from raising the failure signal several times.
        connect(staged, &SceneLoaderManager::OnSceneLoadFailed, this, &SceneLoader::OnSceneLoadFailed,
                Qt::UniqueConnection);
        staged->LoadScene(sceneName, mode);
    } else {
        LoadPlainly(sceneName, mode);
    }
}

// Takes the name by value, since the coroutine can run on after the caller's string is gone.
Task<> SceneLoader::LoadPlainly(QString sceneName, LoadSceneMode mode) {
    const auto load = SceneManager::Instance().Load(sceneName, mode);
    load->AllowActivation = false;
    while (load->Progress < SceneLoad::kReady) {
        if (load->Failed) co_return emit OnSceneLoadFailed();
        // Scaled so that the bar nears 1 as the load becomes ready, which is before activation.
        emit OnProgressUpdated(load->Progress / SceneLoad::kReady);
        co_await Wait::RealSeconds(kCheckDelaySeconds);
    }

    emit OnProgressUpdated(1);
    co_await Wait::RealSeconds(kProgressbarDelaySeconds);
    load->AllowActivation = true;
    co_await Wait::Until([&load] { return load->IsDone; });
    emit OnSceneLoaded();
}

}  // namespace zovu::client

#include "moc_SceneLoader.cpp"
