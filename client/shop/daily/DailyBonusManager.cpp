/*
 * Works out which calendar day is due, builds the list the calendar shows, and grants and records
 * rewards. Progress lives in two stored values, the last claim date and the list of taken days;
 * LoadProgress reads them into the members and derives the current day from the list's length. The
 * list, the availability check and both collect methods reload first, so they judge by stored
 * progress and the present date. The plain getters use whatever was loaded last. Claims stage the
 * new progress and grant the reward inside one save batch.
 */
#include "client/shop/daily/DailyBonusManager.h"

#include "client/shell/save/CurrencyManager.h"
#include "client/shell/save/PrefsManager.h"
#include "client/shop/purchase/ShopRecords.h"
#include "client/skins/OwnedSkins.h"
#include "client/skins/PartDatabase.h"
#include "client/views/emotes/EmojiesDatabase.h"
#include "client/views/emotes/OwnedEmotes.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Json.h"

namespace zovu::client {

using namespace engine;

namespace daily {

QDateTime DailyBonusProvider::GetLastClaimDate(const QDateTime& today) {
    if (!PrefsManager::HasKey(kLastClaimDateKey)) return {};
    const QString text = PrefsManager::GetString(kLastClaimDateKey);
    if (text.isEmpty()) return {};
    QDateTime date = QDateTime::fromString(text, kDateFormat);
    if (!date.isValid()) {
        // Kept aside, and today in its place, so that the next date offers the next day.
        const QString aside = SetRecordAside(kLastClaimDateKey, text);
        Log::Error(
            "[DailyBonusProvider] \"{}\" holds \"{}\", not in the form {}; it counts as today and is kept as "
            "\"{}\"",
            kLastClaimDateKey, text, kDateFormat, aside);
        StageLastClaimDate(today);
        PrefsManager::Save();
        return today;
    }
    // The text parses as the device's local time. Changing only the spec leaves date and clock
    // time alone and gives the value the same label as LocalNow's result.
    date.setTimeSpec(Qt::UTC);  // local time, kept as it stands
    return date;
}

void DailyBonusProvider::StageLastClaimDate(const QDateTime& date) {
    PrefsManager::SetString(kLastClaimDateKey, date.toString(kDateFormat));
}

ReceivedRewardData DailyBonusProvider::GetReceivedRewardData() {
    // Logged once and kept aside: every refresh of the calendar reads it again.
    return ReadShopRecord<ReceivedRewardData>("DailyBonusProvider", kReceivedRewardsKey).value_or(ReceivedRewardData{});
}

void DailyBonusProvider::StageReceivedRewardData(const ReceivedRewardData& data) {
    PrefsManager::SetString(kReceivedRewardsKey, ToJson(data));
}

}  // namespace daily

using daily::DailyBonusProvider;

// Shifts UTC by the device's offset and labels the result UTC, so that its fields read as the wall
// clock and Qt applies no zone of its own. At 23:30 UTC with an offset of two hours it reads 01:30
// on the next date.
QDateTime DailyBonusManager::LocalNow() {
    const auto utc = std::chrono::duration_cast<std::chrono::seconds>(Time::DeviceUtc().time_since_epoch());
    return QDateTime::fromSecsSinceEpoch((utc + Time::DeviceUtcOffset()).count(), Qt::UTC);
}

void DailyBonusManager::OnCreate() {
    ClaimInstance();
}

// Counts calendar dates, not spans of 24 hours: a claim at 23:59 is one day old two minutes later.
// Without a claim the largest int makes both tests pass, "> 0" for available and ">= 2" for a
// fresh start. A clock set back to an earlier date gives a negative number, and nothing is
// available.
int DailyBonusManager::DaysSinceLastClaim() const {
    if (!lastClaimDate_.isValid()) return std::numeric_limits<int>::max();
    return static_cast<int>(lastClaimDate_.date().daysTo(todayDate_.date()));
}

// Replaces the members with what is stored, so changes not yet staged are lost. Today is set first
// because an unreadable claim date falls back to it. With three days taken in a calendar of seven,
// a last claim yesterday makes day 4 current; a last claim two dates ago clears the list and makes
// it day 1.
void DailyBonusManager::LoadProgress() {
    todayDate_ = LocalNow();
    lastClaimDate_ = DailyBonusProvider::GetLastClaimDate(todayDate_);
    receivedRewardData_ = DailyBonusProvider::GetReceivedRewardData();
    const auto taken = receivedRewardData_.unlockedRewards.size();
    // A missed date, or a finished calendar, starts again; the cleared list is written with the next claim.
    if (DaysSinceLastClaim() >= 2 || taken >= Days().size()) receivedRewardData_.unlockedRewards.clear();
    currentDayInMonth_ = static_cast<int>(receivedRewardData_.unlockedRewards.size()) + 1;
}

// Only item days can be owned. Coins, gems and empty days give false, and so does a skin day
// without a name.
bool DailyBonusManager::Owns(const DailyRewardData& day) {
    switch (day.mainRewardType) {
        case RewardType::Skin: return !day.skinMesh.isEmpty() && OwnedSkins::PlayerHasSkin(day.skinMesh);
        case RewardType::Emoties: return EmojiProvider::Instance().IsPurchased(day.emojiName);
        case RewardType::Animation: return EmoteAnimationProvider::Instance().IsPurchased(day.animationName);
        default: return false;
    }
}

std::vector<DailyReward> DailyBonusManager::GetMergedRewardList() {
    LoadProgress();
    std::vector<DailyReward> list;
    const auto& taken = receivedRewardData_.unlockedRewards;
    for (int i = 1; i <= static_cast<int>(Days().size()); ++i) {
        const DailyRewardData& day = Days()[i - 1];
        if (i - 1 < static_cast<int>(taken.size())) {
            // The stored reward is shown, not the database's present entry, so a taken day keeps
            // what was really given, such as a doubled amount.
            DailyReward stored = taken[i - 1];
            stored.status = int(RewardStatus::Received);
            list.push_back(stored);
            continue;
        }
        DailyReward preview;
        if (day.mainRewardType == RewardType::Skin) preview.skinName = day.skinMesh;
        if (day.mainRewardType == RewardType::Coins) preview.coins = day.mainRewardAmount;
        if (day.mainRewardType == RewardType::Gems) preview.gems = day.mainRewardAmount;
        if (day.mainRewardType == RewardType::Emoties) preview.emojiName = day.emojiName;
        if (day.mainRewardType == RewardType::Animation) preview.animationName = day.animationName;
        // Only the current day can be available, and only once the date has moved past the last
        // claim. After today's claim the next day is already current but still NotReceived.
        preview.status = int(i == currentDayInMonth_ && DaysSinceLastClaim() > 0 ? RewardStatus::Available
                                                                                 : RewardStatus::NotReceived);
        // An owned item is previewed as its alternative. The names are cleared because IsSkin,
        // IsEmoji and IsAnimation go by them.
        if (Owns(day)) {
            preview.skinName.clear();
            preview.emojiName.clear();
            preview.animationName.clear();
            preview.coins = day.replacedRewardType == RewardType::Coins ? day.replacedRewardAmount : 0;
            preview.gems = day.replacedRewardType == RewardType::Gems ? day.replacedRewardAmount : 0;
        }
        list.push_back(preview);
    }
    return list;
}

// Sets both currencies, so the one that is not the alternative ends at 0. An alternative of 50
// coins gives 50, or 100 with isExtra.
void DailyBonusManager::ReplaceOnAlternativeReward(DailyReward& reward, const DailyRewardData& day, bool isExtra) {
    const int factor = isExtra ? 2 : 1;
    reward.coins = day.replacedRewardType == RewardType::Coins ? day.replacedRewardAmount * factor : 0;
    reward.gems = day.replacedRewardType == RewardType::Gems ? day.replacedRewardAmount * factor : 0;
    if (isExtra) reward.isDoubleReward = true;
}

// Decides what a day gives without granting it; ownership is read at the time of the call. With
// isExtra, 100 coins become 200, and an owned skin with an alternative of 50 coins gives 100; both
// are marked double. A skin not yet owned comes with the plain 50 coins and returns before the
// mark is set.
DailyReward DailyBonusManager::GetRewardData(const DailyRewardData& day, bool isExtra) const {
    DailyReward reward{.status = int(RewardStatus::Received)};
    const int factor = isExtra ? 2 : 1;
    switch (day.mainRewardType) {
        case RewardType::Coins: reward.coins = day.mainRewardAmount * factor; break;
        case RewardType::Gems: reward.gems = day.mainRewardAmount * factor; break;
        case RewardType::Skin:
        case RewardType::Emoties:
        case RewardType::Animation:
            if (Owns(day)) {
                ReplaceOnAlternativeReward(reward, day, isExtra);
                return reward;
            }
            if (day.mainRewardType == RewardType::Skin) reward.skinName = day.skinMesh;
            if (day.mainRewardType == RewardType::Emoties) reward.emojiName = day.emojiName;
            if (day.mainRewardType == RewardType::Animation) reward.animationName = day.animationName;
            // The item and its alternative, not doubled.
            if (isExtra) ReplaceOnAlternativeReward(reward, day, false);
            return reward;
        default: break;
    }
    if (isExtra) reward.isDoubleReward = true;
    return reward;
}

// The checks are independent, not a chain, because one reward can carry an item and currency
// together.
void DailyBonusManager::ClaimReward(const DailyReward& reward) {
    if (reward.IsSkin()) {
        OwnedSkins::PurchaseSkin(reward.skinName);
        Log::Info("Skin \"{}\" claimed", reward.skinName);
    }
    if (reward.AreCoins()) {
        CurrencyManager::Instance().AddCoins(reward.coins);
        Log::Info("{} coins claimed", reward.coins);
    }
    if (reward.AreGems()) {
        CurrencyManager::Instance().AddGems(reward.gems);
        Log::Info("{} gems claimed", reward.gems);
    }
    if (reward.IsEmoji()) {
        EmojiProvider::Instance().PurchaseEmoji(reward.emojiName);
        Log::Info("Emoji \"{}\" claimed", reward.emojiName);
    }
    if (reward.IsAnimation()) {
        EmoteAnimationProvider::Instance().PurchaseAnimation(reward.animationName);
        Log::Info("Animation \"{}\" claimed", reward.animationName);
    }
}

// Reloads progress as a side effect. The upper bound also keeps CollectReward's index inside the
// calendar, and an empty calendar is never available.
bool DailyBonusManager::IsTodayAvailable() {
    LoadProgress();
    return currentDayInMonth_ <= static_cast<int>(Days().size()) && DaysSinceLastClaim() > 0;
}

std::optional<DailyReward> DailyBonusManager::CollectReward(bool isExtra) {
    if (!IsTodayAvailable()) {
        Log::Warning("[DailyBonusManager] Today's reward is not available");
        return std::nullopt;
    }
    // Must come before ClaimReward: once the item is granted, Owns would be true and the day would
    // turn into its alternative.
    const DailyReward reward = GetRewardData(Days()[currentDayInMonth_ - 1], isExtra);
    receivedRewardData_.unlockedRewards.push_back(reward);
    // From here DaysSinceLastClaim is 0, and once the date is stored a second call on this date is
    // refused. Unlike CollectAllRewards, this method does not call InvokeUpdate.
    lastClaimDate_ = todayDate_;
    // Staged first, so that the grant's own save carries the taken day and the date.
    PrefsManager::SaveBatch batch;
    DailyBonusProvider::StageLastClaimDate(lastClaimDate_);
    DailyBonusProvider::StageReceivedRewardData(receivedRewardData_);
    ClaimReward(reward);
    PrefsManager::Save();
    return reward;
}

// Goes from the current day to the last whatever the date, so it also works when today's reward is
// already taken. After a missed date the reload has cleared the list, and it starts from day 1.
// Rewards are worked out for the whole range before the first grant, so ownership is judged as it
// stood at the start.
void DailyBonusManager::CollectAllRewards() {
    LoadProgress();
    DailyReward total;
    AllRewardsData collected;
    std::vector<DailyReward> items;
    for (int day = currentDayInMonth_; day <= static_cast<int>(Days().size()); ++day) {
        const DailyRewardData& entry = Days()[day - 1];
        const DailyReward reward = GetRewardData(entry, false);
        if (reward.IsSkin()) {
            collected.SkinSprites.push_back(entry.skinIcon.isEmpty() ? PartDatabase::Instance().IconOf(entry.skinMesh)
                                                                     : entry.skinIcon);
        } else if (reward.IsEmoji()) {
            const auto* emoji = EmojiesDatabase::GetEmojiByName(reward.emojiName);
            collected.EmojiPrefabs.push_back(emoji ? emoji->Model : QString());
        } else if (reward.IsAnimation()) {
            collected.AnimationNames.push_back(reward.animationName);
        } else {
            // Currency is summed and granted once: days of 100 and 200 coins become a single grant
            // of 300.
            total.coins += reward.coins;
            total.gems += reward.gems;
        }
        if (reward.IsSkin() || reward.IsEmoji() || reward.IsAnimation()) items.push_back(reward);
        receivedRewardData_.unlockedRewards.push_back(reward);
    }
    {
        // The taken days land in the grant's save; the date stays as it is.
        PrefsManager::SaveBatch batch;
        DailyBonusProvider::StageReceivedRewardData(receivedRewardData_);
        for (DailyReward item : items) {
            // Currency goes out through the total alone. Item rewards made without isExtra carry
            // none anyway.
            item.coins = item.gems = 0;
            ClaimReward(item);
        }
        ClaimReward(total);
        PrefsManager::Save();
    }
    collected.TotalReward = total;
    // Both signals follow the end of the batch's scope, so a listener that reloads progress finds
    // the taken days stored.
    InvokeUpdate();
    emit OnDailyBonusAllRewardsCollected(collected);
}

bool DailyBonusManager::IsInDailyBonus(const QString& skinName) const {
    // Days without a skin have an empty skinMesh, which an empty name would match.
    return !skinName.isEmpty() &&
           std::ranges::any_of(Days(), [&](const DailyRewardData& day) { return day.skinMesh == skinName; });
}

// Goes by the day loaded last, day 1 before any load. An index past the end, as with an empty
// calendar, gives None.
RewardType DailyBonusManager::GetReplacedRewardType() const {
    const int index = currentDayInMonth_ - 1;
    return index < static_cast<int>(Days().size()) ? Days()[index].replacedRewardType : RewardType::None;
}

int DailyBonusManager::GetReplacedRewardAmount() const {
    const int index = currentDayInMonth_ - 1;
    return index < static_cast<int>(Days().size()) ? Days()[index].replacedRewardAmount : 0;
}

}  // namespace zovu::client

#include "moc_DailyBonusManager.cpp"
