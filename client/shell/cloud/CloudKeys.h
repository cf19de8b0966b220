/*
 * Holds the keys under which local progress is put into the cloud record and found again when the
 * record is applied. The collector walks the two preference lists key by key, while the other
 * entries are built by steps of their own.
 */
#pragma once

#include <array>

namespace zovu::client {

/// The entries of the cloud record.
struct CloudKeys {
    // The texts are part of the stored records: after a change to one, the entry that an earlier
    // save wrote is no longer found.
    static constexpr const char* kCoins = "Coins";
    static constexpr const char* kGems = "Gems";
    static constexpr const char* kAudioSettings = "AudioSettings";
    static constexpr const char* kControlSettings = "ControlSettings";
    static constexpr const char* kStatsSettings = "StatsSettings";
    static constexpr const char* kNicknamesSettings = "NicknamesSettings";
    static constexpr const char* kLevelProgress = "LevelProgress";
    static constexpr const char* kLevelCount = "LevelCount";
    static constexpr const char* kCharacter = "CharacterData";
    static constexpr const char* kIsFirstLogin = "IsFirstLogin";
    static constexpr const char* kStealTutorial = "TutorialCompleted_Steal";
    static constexpr const char* kSteal = "StealData";
    static constexpr const char* kBattlePass = "BattlePassProgress";
    static constexpr const char* kOwnedSkins = "PurchasedItems";
    static constexpr const char* kOwnedEmojis = "PurchasedEmojies";
    static constexpr const char* kOwnedAnimations = "PurchasedAnimations";
    static constexpr const char* kDailyClaimDate = "LastClaimDate";
    static constexpr const char* kDailyRewards = "ReceivedRewards";

    /// Preferences that travel under their own keys.
    static constexpr std::array kTextPreferences{kDailyClaimDate, kDailyRewards, kBattlePass,     "LocalPurchasedItems",
                                                 kOwnedSkins,     kOwnedEmojis,  kOwnedAnimations};
    // The collector gives each flag an entry even if the device never set it, whereas a text
    // preference is left out when absent.
    static constexpr std::array kFlagPreferences{"Menu_FirstSkinClaimed", "IS_PURCHASE"};
};

}  // namespace zovu::client
