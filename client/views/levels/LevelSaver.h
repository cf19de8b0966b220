#pragma once

#include "client/views/levels/LevelSave.h"

namespace zovu::client {

/// Keeps each level's progress in the preferences, under the name of its scene.
struct LevelSaver {
    /// A level that was never saved, or whose record is unreadable, has the defaults.
    static LevelSave Load(const QString& sceneName);

    /// Reaches the disk at once, and the cloud with the next cloud save.
    static void Save(const QString& sceneName, const LevelSave& save);

    /// Forgets the unfinished run and keeps the record time.
    static void Reset(const QString& sceneName);

    static AllLevelsSave LoadAllLevels();
};

}  // namespace zovu::client
