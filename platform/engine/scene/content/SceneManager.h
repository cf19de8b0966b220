#pragma once

#include <memory>

#include "platform/engine/async/Task.h"
#include "platform/engine/core/Application.h"

namespace zovu::engine {

class SceneObject;

enum class LoadSceneMode {
    /// Replaces all loaded scenes, and becomes the active one.
    Single,
    /// Joins the loaded scenes; the active one stays.
    Additive,
};

/// A scene on its way in.
struct SceneLoad {
    /// The progress at which the scene has been read and checked, and only waits for its activation.
    static constexpr float kReady = 0.9f;

    /// Clear it right after the start to hold the scene back at kReady.
    bool AllowActivation = true;

    /// Set it before the activation, and the scene never comes.
    bool IsCancelled = false;
    float Progress = 0;
    bool IsDone = false;

    /// The file was bad or missing: the error is in the log, the load is done, and the loaded scenes are untouched.
    bool Failed = false;
};

/// Loads content/scenes/<name>.json into the world, and unloads scenes.
class SceneManager : public QObject, public Singleton<SceneManager> {
    Q_OBJECT

public:
    /// Returns at once. A scene comes to life at the start of a frame, after those that it replaces have had their
    /// OnDestroy, so no frame is drawn without one.
    std::shared_ptr<SceneLoad> Load(const QString& name, LoadSceneMode mode = LoadSceneMode::Single);

    void Unload(const QString& name);
    bool IsLoaded(const QString& name) const;
    QString ActiveSceneName() const;

    /// Makes the scene the one that new objects go to, and tells when that is another one.
    void SetActiveScene(SceneObject& scene);

signals:
    /// Its components have been created and not yet started.
    void SceneLoaded(const QString& name);
    /// A single load, or `SetActiveScene`, has made another scene the active one.
    void ActiveSceneChanged(const QString& name);

private:
    /// `before` is the scene that was set as active, if any: not the newest one that stands in for none.
    void TellIfActiveChanged(const SceneObject* before);

    Task<> RunLoad(QString name, LoadSceneMode mode, std::shared_ptr<SceneLoad> load);
};

}  // namespace zovu::engine
