#include "client/views/levels/LevelSaver.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Json.h"
#include "platform/engine/storage/Preferences.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr auto kAllLevelsKey = "Save_AllLevels";

template <class Record>
Record Read(const QString& key) {
    const QString text = App().Get<Preferences>().GetString(key);
    if (text.isEmpty()) return {};

    QString error;
    const std::optional<Record> record = TryFromJson<Record>(text, &error);
    if (!record) Log::Error("[LevelSaver] Cannot read {}: {}", key, error);
    return record.value_or(Record());
}

AllLevelsSave WithLevel(AllLevelsSave all, const QString& sceneName, const LevelSave& save) {
    auto entry = std::ranges::find(all.Levels, sceneName, &LevelEntry::SceneName);
    if (entry == all.Levels.end()) entry = all.Levels.insert(entry, {sceneName});
    entry->Save = save;
    return all;
}

}  // namespace

LevelSave LevelSaver::Load(const QString& sceneName) {
    return Read<LevelSave>(sceneName);
}

void LevelSaver::Save(const QString& sceneName, const LevelSave& save) {
    auto& preferences = App().Get<Preferences>();
    preferences.SetString(sceneName, ToJson(save));
    preferences.SetString(kAllLevelsKey, ToJson(WithLevel(LoadAllLevels(), sceneName, save)));
    preferences.Save();
}

void LevelSaver::Reset(const QString& sceneName) {
    Save(sceneName, {.RecordTimeInSeconds = Load(sceneName).RecordTimeInSeconds});
}

AllLevelsSave LevelSaver::LoadAllLevels() {
    return Read<AllLevelsSave>(kAllLevelsKey);
}

}  // namespace zovu::client
