/*
 * Builds one GameSaveData out of the local managers and preferences, and throws all of it away if
 * a step throws. The order of the steps is part of the result: the record keeps its entries in the
 * order in which they were first set, and its digest depends on that order. Moving a step would
 * make unchanged progress look different from the record in the cloud.
 */
#include "client/shell/cloud/GameDataCollector.h"

#include "client/shell/cloud/CloudKeys.h"
#include "client/shell/save/ApplicationManager.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/shell/save/PrefsManager.h"
#include "client/shell/settings/SettingsSystem.h"
#include "client/skins/CharacterSkinSaver.h"
#include "client/steal/save/StealSaveManager.h"
#include "client/views/levels/LevelSaver.h"
#include "platform/engine/core/Log.h"

namespace zovu::client {

using namespace engine;

namespace {

void CollectCurrency(GameSaveData& data) {
    data.SetDataInt(CloudKeys::kCoins, CurrencyManager::Instance().LoadCoins());
    data.SetDataInt(CloudKeys::kGems, CurrencyManager::Instance().LoadGems());
}

void CollectSettings(GameSaveData& data) {
    data.SetDataObject(CloudKeys::kAudioSettings, SettingsSystem::GetAudioSettings());
    data.SetDataObject(CloudKeys::kControlSettings, SettingsSystem::GetControlSettings());
    data.SetDataObject(CloudKeys::kStatsSettings, SettingsSystem::GetStatsSettings());
    data.SetDataObject(CloudKeys::kNicknamesSettings, SettingsSystem::GetNicknamesSettings());
}

void CollectLevels(GameSaveData& data) {
    const AllLevelsSave levels = LevelSaver::LoadAllLevels();
    // With no levels saved, both entries are left out, and a reader gets an empty set and a count
    // of 0.
    if (levels.Levels.empty()) return;
    data.SetDataObject(CloudKeys::kLevelProgress, levels);
    // Repeats what the levels entry holds, so that GetDisplayInfo can show the count without
    // parsing the levels.
    data.SetDataInt(CloudKeys::kLevelCount, static_cast<int>(levels.Levels.size()));
}

void CollectPreferences(GameSaveData& data) {
    for (const char* key : CloudKeys::kTextPreferences) {
        // A preference that the device lacks adds no entry, and a device that applies the record
        // then keeps its own value.
        if (PrefsManager::HasKey(key)) data.SetData(key, PrefsManager::GetString(key));
    }
    for (const char* key : CloudKeys::kFlagPreferences) data.SetDataBool(key, PrefsManager::GetBool(key));
    data.SetDataBool(CloudKeys::kIsFirstLogin, ApplicationManager::IsFirstLogin());
    data.SetDataBool(CloudKeys::kStealTutorial, PrefsManager::GetBool(CloudKeys::kStealTutorial));
}

}  // namespace

std::optional<GameSaveData> GameDataCollector::CollectCurrentGameData() {
    try {
        GameSaveData data;
        CollectCurrency(data);
        CollectSettings(data);
        CollectLevels(data);
        // Without a saved character there is no entry, and the applying device saves its own
        // character again.
        if (CharacterSkinSaver::HasSave()) data.SetDataObject(CloudKeys::kCharacter, CharacterSkinSaver::Load());
        CollectPreferences(data);
        data.SetData(CloudKeys::kSteal, StealSaveManager::Instance().ExportCloudData());
        return data;
    } catch (const std::exception& error) {
        Log::Error("[GameDataCollector] Failed to collect data: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace zovu::client
