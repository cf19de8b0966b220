/*
 * Loads scenes in a coroutine that works at the start of frames, and unloads them by name. The
 * caller and the coroutine share one SceneLoad: the caller sets AllowActivation and IsCancelled,
 * and the coroutine reports through the other fields. The description is read in full before the
 * world is touched.
 */
#include "platform/engine/scene/content/SceneManager.h"

#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scene/content/ObjectTemplate.h"

namespace zovu::engine {

std::shared_ptr<SceneLoad> SceneManager::Load(const QString& name, LoadSceneMode mode) {
    auto load = std::make_shared<SceneLoad>();
    RunLoad(name, mode, load);
    return load;
}

void SceneManager::Unload(const QString& name) {
    if (SceneObject* scene = App().GetWorld().FindScene(name)) scene->Destroy();
}

bool SceneManager::IsLoaded(const QString& name) const {
    return App().GetWorld().FindScene(name) != nullptr;
}

QString SceneManager::ActiveSceneName() const {
    return App().GetWorld().ActiveScene().Name();
}

// The name and the load are taken by value because the coroutine outlives the call that started
// it.
Task<> SceneManager::RunLoad(QString name, LoadSceneMode mode, std::shared_ptr<SceneLoad> load) {
    co_await Wait::Signal(&App(), &Application::FrameStarted);
    ObjectTemplate description;
    try {
        description = ObjectTemplate::OfScene(name);
    } catch (const JsonError& error) {
        Log::Error("[SceneManager] Cannot load the scene {}: {}", name, error.what());
        load->Failed = true;
        load->IsDone = true;
        co_return;
    }

    load->Progress = SceneLoad::kReady;
    while (!load->AllowActivation && !load->IsCancelled) co_await Wait::Signal(&App(), &Application::FrameStarted);
    // A cancelled load ends with IsDone still false and without a signal.
    if (load->IsCancelled) co_return;

    World& world = App().GetWorld();
    // A QPointer turns null when its scene is deleted, so a new scene at the same address cannot
    // pass for the old one.
    const QPointer<SceneObject> activeBefore = world.activeScene_;
    if (mode == LoadSceneMode::Single) world.DeleteScenes();

    // While it is built, the scene gets the objects that its components make.
    const QPointer<SceneObject> previous = world.Scenes().empty() ? nullptr : &world.ActiveScene();
    SceneObject& scene = world.CreateScene(name);
    world.SetActiveScene(scene);
    description.Build(scene);
    // With no earlier scene, as after a single load, `previous` is null and the new scene stays
    // active.
    if (previous) world.SetActiveScene(*previous);

    // The load counts as done before the signals go out, so a listener that checks it finds it
    // finished.
    load->Progress = 1;
    load->IsDone = true;
    emit SceneLoaded(name);
    TellIfActiveChanged(activeBefore);
}

void SceneManager::SetActiveScene(SceneObject& scene) {
    World& world = App().GetWorld();
    const QPointer<SceneObject> before = world.activeScene_;
    world.SetActiveScene(scene);
    TellIfActiveChanged(before);
}

void SceneManager::TellIfActiveChanged(const SceneObject* before) {
    World& world = App().GetWorld();
    if (world.Scenes().empty()) return;
    SceneObject& now = world.ActiveScene();
    if (&now != before) emit ActiveSceneChanged(now.Name());
}

}  // namespace zovu::engine

#include "moc_SceneManager.cpp"
