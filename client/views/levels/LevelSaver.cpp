/*
 * Stores each level's progress twice in the preferences: as a record under the scene's own name,
 * and as an entry in one combined record of all levels. Writes go through Save, which Reset uses
 * too, so both copies change together. Former scene names are mapped to current ones on the way
 * in, so a caller may pass either.
 */
#include "client/views/levels/LevelSaver.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Json.h"
#include "platform/engine/storage/Preferences.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr auto kAllLevelsKey = "Save_AllLevels";

/// Scenes that were renamed, with the name under which their progress was kept before. Progress saved, or brought by
/// a cloud record, under a former name is the renamed scene's.
constexpr std::pair<const char*, const char*> kFormerNames[] = {{"CourseBasics", "CourseIntro"}};

QString CurrentName(const QString& sceneName) {
    for (const auto& [current, former] : kFormerNames) {
        if (sceneName == former) return current;
    }
    return sceneName;
}

QString FormerName(const QString& sceneName) {
    for (const auto& [current, former] : kFormerNames) {
        if (sceneName == current) return former;
    }
    return {};
}

template <class Record>
Record Read(const QString& key) {
    const QString text = App().Get<Preferences>().GetString(key);
    // Empty text gives the defaults without a log entry; text that fails to parse gives them too,
    // but is logged.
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
    const QString name = CurrentName(sceneName);
    const QString former = FormerName(name);
    // The former record counts only until something is saved under the current name. Save never
    // writes the former key, so after that first save the old record is ignored.
    if (!former.isEmpty() && !App().Get<Preferences>().HasKey(name)) return Read<LevelSave>(former);
    return Read<LevelSave>(name);
}

void LevelSaver::Save(const QString& savedName, const LevelSave& save) {
    const QString sceneName = CurrentName(savedName);
    auto& preferences = App().Get<Preferences>();
    preferences.SetString(sceneName, ToJson(save));
    preferences.SetString(kAllLevelsKey, ToJson(WithLevel(LoadAllLevels(), sceneName, save)));
    preferences.Save();
}

void LevelSaver::Reset(const QString& sceneName) {
    // Fields left out take their defaults, so a save of {3, 40, 95} becomes {-1, 0, 95}.
    Save(sceneName, {.RecordTimeInSeconds = Load(sceneName).RecordTimeInSeconds});
}

AllLevelsSave LevelSaver::LoadAllLevels() {
    AllLevelsSave all = Read<AllLevelsSave>(kAllLevelsKey);
    for (LevelEntry& entry : all.Levels) {
        const QString name = CurrentName(entry.SceneName);
        if (name == entry.SceneName) continue;
        // An entry under the current name wins over one under the former name. With both
        // CourseIntro and CourseBasics present, the CourseIntro entry gets an empty name and is
        // erased below; alone, it is renamed.
        const bool known = std::ranges::find(all.Levels, name, &LevelEntry::SceneName) != all.Levels.end();
        entry.SceneName = known ? QString() : name;
    }
    std::erase_if(all.Levels, [](const LevelEntry& entry) { return entry.SceneName.isEmpty(); });
    return all;
}

}  // namespace zovu::client
