#include "client/shell/cloud/GameDataApplier.h"

#include "client/ads/Ads.h"
#include "client/shell/audio/AudioController.h"
#include "client/shell/cloud/CloudKeys.h"
#include "client/shell/cloud/GameSaveData.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/shell/save/PrefsManager.h"
#include "client/shell/settings/SettingsSystem.h"
#include "client/shop/battlepass/BattlePassManager.h"
#include "client/shop/daily/DailyBonusManager.h"
#include "client/skins/CharacterSkinSaver.h"
#include "client/skins/MainMenuSkinProvider.h"
#include "client/skins/OwnedSkins.h"
#include "client/steal/save/StealSaveManager.h"
#include "client/views/emotes/OwnedEmotes.h"
#include "client/views/levels/LevelSaver.h"
#include "platform/engine/core/Log.h"

namespace zovu::client {

using namespace engine;

namespace {

/// Whether a preference that is read as a record would still be read. One that would not must not replace what the
/// device holds: the owned skins or the season's progress would be gone.
bool IsReadable(const QString& key, const QString& value) {
    if (key == CloudKeys::kOwnedSkins) return TryFromJson<PurchasedItemsData>(value).has_value();
    if (key == CloudKeys::kBattlePass) return TryFromJson<BattlePassProgress>(value).has_value();
    if (key == CloudKeys::kOwnedEmojis || key == CloudKeys::kOwnedAnimations) {
        return TryFromJson<PurchasedEmotesData>(value).has_value();
    }
    if (key == CloudKeys::kDailyRewards) return TryFromJson<ReceivedRewardData>(value).has_value();
    if (key == CloudKeys::kDailyClaimDate) {
        return QDateTime::fromString(value, daily::DailyBonusProvider::kDateFormat).isValid();
    }
    return true;
}

/// Every entry becomes a preference. Numbers and flags get their types before anything is saved or announced.
void ApplyPreferences(const GameSaveData& data) {
    // The calendar's two entries go together: one that cannot be read keeps both of the device's.
    bool dailyReadable = true;
    for (const char* key : {CloudKeys::kDailyClaimDate, CloudKeys::kDailyRewards}) {
        const QString value = data.GetData(key);
        if (!value.isEmpty() && !IsReadable(key, value)) dailyReadable = false;
    }
    for (const auto& [key, value] : data.GameData()) {
        // The device's own account of the revisions is no entry of the record.
        if (value.isEmpty() || key.startsWith("CloudSave_")) continue;
        const bool daily = key == CloudKeys::kDailyClaimDate || key == CloudKeys::kDailyRewards;
        if (daily && !dailyReadable) {
            Log::Error("[GameDataApplier] Keeping the local calendar: the cloud's {} cannot be read", key);
        } else if (IsReadable(key, value)) {
            PrefsManager::SetString(key, value);
        } else {
            Log::Warning("[GameDataApplier] Keeping the local {}: the cloud's cannot be read", key);
        }
    }
    for (const char* key : {CloudKeys::kCoins, CloudKeys::kGems}) PrefsManager::SetInt(key, data.GetDataInt(key));
    for (const char* key : CloudKeys::kFlagPreferences) {
        if (data.Has(key)) PrefsManager::SetBool(key, data.GetDataBool(key));
    }
    PrefsManager::SetBool(CloudKeys::kStealTutorial, data.GetDataBool(CloudKeys::kStealTutorial));
}

/// An entry that is absent or does not parse leaves the local setting alone.
template <class Settings>
void ApplySettings(const GameSaveData& data, const char* key, void (*save)(const Settings&)) {
    if (const auto settings = data.GetDataObject<Settings>(key)) save(*settings);
}

void ApplySettings(const GameSaveData& data) {
    ApplySettings(data, CloudKeys::kAudioSettings, SettingsSystem::SaveAudioSettings);
    ApplySettings(data, CloudKeys::kControlSettings, SettingsSystem::SaveControlSettings);
    ApplySettings(data, CloudKeys::kStatsSettings, SettingsSystem::SaveStatsSettings);
    ApplySettings(data, CloudKeys::kNicknamesSettings, SettingsSystem::SaveNicknamesSettings);
    AudioController::Initialize();
}

void ApplyCurrency(const GameSaveData& data) {
    CurrencyManager::Instance().SetCoins(data.GetDataInt(CloudKeys::kCoins));
    CurrencyManager::Instance().SetGems(data.GetDataInt(CloudKeys::kGems));
}

void ApplyLevels(const GameSaveData& data) {
    const auto levels = data.GetDataObject<AllLevelsSave>(CloudKeys::kLevelProgress).value_or(AllLevelsSave{});
    for (const auto& [sceneName, save] : levels.Levels) LevelSaver::Save(sceneName, save);
}

/// These hold in memory what they read from the preferences when they were made.
void NotifyRunningFeatures() {
    if (auto* battlePass = App().Find<BattlePassManager>()) {
        battlePass->LoadProgress();
        battlePass->InvokeBattlePassUpdate();
    }
    if (Ads* ads = Ads::Instance()) ads->SetIsPurchase(Ads::LoadDataPurchase());
    if (auto* daily = DailyBonusManager::Instance()) daily->InvokeUpdate();
}

void ApplyCharacter(const GameSaveData& data) {
    const auto character = data.GetDataObject<SavedCharacterData>(CloudKeys::kCharacter);
    CharacterSkinSaver::Save(character ? *character : CharacterSkinSaver::Load());
    MainMenuSkinProvider::TryManualUpdateView();
}

}  // namespace

bool GameDataApplier::ApplySaveData(const GameSaveData& data) {
    try {
        ApplyPreferences(data);
        ApplyCurrency(data);
        ApplySettings(data);
        ApplyLevels(data);
        ApplyCharacter(data);
        StealSaveManager::Instance().ImportCloudData(data.GetData(CloudKeys::kSteal));
        NotifyRunningFeatures();
        Log::Info("[GameDataApplier] Save data applied successfully");
        return true;
    } catch (const std::exception& error) {
        Log::Error("[GameDataApplier] Failed to apply save data: {}", error.what());
        return false;
    }
}

}  // namespace zovu::client
