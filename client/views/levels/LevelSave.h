#pragma once

#include <QString>
#include <vector>

#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// A player's progress on one level.
struct LevelSave {
    static constexpr int kNoCheckPoint = -1;

    int CheckPoint = kNoCheckPoint;  // the last one reached in the unfinished run
    int CurrentTimeInSeconds = 0;    // of the unfinished run
    int RecordTimeInSeconds = 0;     // 0 until the level has been finished

    bool operator==(const LevelSave&) const = default;
    ZOVU_RECORD(LevelSave, CheckPoint, CurrentTimeInSeconds, RecordTimeInSeconds)
};

struct LevelEntry {
    static constexpr engine::KeyStyle kKeyStyle = engine::KeyStyle::LowerCamel;

    QString SceneName;
    LevelSave Save;
    ZOVU_RECORD(LevelEntry, SceneName, Save)
};

/// The progress on all levels, in the form that travels to the cloud.
struct AllLevelsSave {
    static constexpr engine::KeyStyle kKeyStyle = engine::KeyStyle::LowerCamel;

    std::vector<LevelEntry> Levels;
    ZOVU_RECORD(AllLevelsSave, Levels)
};

}  // namespace zovu::client
