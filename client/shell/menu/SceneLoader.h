#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/content/SceneManager.h"

namespace zovu::client {

/// The menu's way into a scene: through the staged loader, or where there is none, by a plain load of its own.
class SceneLoader : public engine::Component {
    Q_OBJECT

public:
    void LoadScene(const QString& sceneName, engine::LoadSceneMode mode);

signals:
    /// These two are raised for a plain load only.
    void OnProgressUpdated(float progress);
    void OnSceneLoaded();

    void OnSceneLoadFailed();

private:
    engine::Task<> LoadPlainly(QString sceneName, engine::LoadSceneMode mode);
};

}  // namespace zovu::client
