#pragma once

#include <QDateTime>
#include <optional>

#include "client/shop/daily/DailyRewardDatabase.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

/// A day's reward as it is shown or was taken.
struct DailyReward {
    static constexpr engine::KeyStyle kKeyStyle = engine::KeyStyle::LowerCamel;

    QString skinName;
    int coins = 0;
    int gems = 0;
    QString emojiName;
    QString animationName;
    bool isDoubleReward = false;
    int status = 0;  // a RewardStatus, stored as its number
    bool isAdditionalCoin = false;
    bool isAdditionalGem = false;
    ZOVU_RECORD(DailyReward, skinName, coins, gems, emojiName, animationName, isDoubleReward, status, isAdditionalCoin,
                isAdditionalGem)

    RewardStatus Status() const { return static_cast<RewardStatus>(status); }
    bool IsSkin() const { return !skinName.isEmpty(); }
    bool AreCoins() const { return coins > 0; }
    bool AreGems() const { return gems > 0; }
    bool IsEmoji() const { return !emojiName.isEmpty(); }
    bool IsAnimation() const { return !animationName.isEmpty(); }
};

/// The days taken in the current run, in day order.
struct ReceivedRewardData {
    static constexpr engine::KeyStyle kKeyStyle = engine::KeyStyle::LowerCamel;
    std::vector<DailyReward> unlockedRewards;
    ZOVU_RECORD(ReceivedRewardData, unlockedRewards)
};

/// What collect-all granted.
struct AllRewardsData {
    DailyReward TotalReward;
    std::vector<QString> SkinSprites;  // models
    std::vector<QString> EmojiPrefabs;
    std::vector<QString> AnimationNames;
};

namespace daily {

/// The stored form. "LastClaimDate" is local time as yyyy-MM-ddTHH:mm:ss, whatever the device's language.
struct DailyBonusProvider {
    static constexpr const char* kLastClaimDateKey = "LastClaimDate";
    static constexpr const char* kReceivedRewardsKey = "ReceivedRewards";
    static constexpr const char* kDateFormat = "yyyy-MM-ddTHH:mm:ss";

    /// Null when there is none (the first run). A text in another form is logged and counts as `today`, so that
    /// nothing more is offered on this date and the taken days stay.
    static QDateTime GetLastClaimDate(const QDateTime& today);
    /// Stage only: the caller saves.
    static void StageLastClaimDate(const QDateTime& date);
    /// An unreadable record is logged, kept aside and counts as empty.
    static ReceivedRewardData GetReceivedRewardData();
    static void StageReceivedRewardData(const ReceivedRewardData& data);
};

}  // namespace daily

/// The daily calendar: one reward per date in day order; a missed date, or the last day taken, starts it again.
class DailyBonusManager : public engine::Component, public engine::SceneSingleton<DailyBonusManager> {
    Q_OBJECT

public:
    /// The device's local time now.
    static QDateTime LocalNow();

    void LoadProgress();
    /// One entry per calendar day: the taken ones as stored, the rest as previews.
    std::vector<DailyReward> GetMergedRewardList();
    void InvokeUpdate() { emit OnDailyBonusUpdated(); }

    /// Takes today's reward, once it has checked in freshly loaded progress that today's is Available; none
    /// otherwise. The taken day and the date are in the grant's one save.
    std::optional<DailyReward> CollectReward(bool isExtra);
    /// Takes every remaining day.
    void CollectAllRewards();

    DailyReward GetRewardData(const DailyRewardData& day, bool isExtra) const;
    static void ClaimReward(const DailyReward& reward);

    bool IsInDailyBonus(const QString& skinName) const;
    /// Whether today's reward is waiting.
    bool IsTodayAvailable();
    RewardType GetReplacedRewardType() const;
    int GetReplacedRewardAmount() const;
    int CurrentDay() const { return currentDayInMonth_; }
    int DaysSinceLastClaim() const;

signals:
    void OnDailyBonusUpdated();
    void OnDailyBonusAllRewardsCollected(const zovu::client::AllRewardsData& data);

private:
    void OnCreate() override;

    static void ReplaceOnAlternativeReward(DailyReward& reward, const DailyRewardData& day, bool isExtra);
    static bool Owns(const DailyRewardData& day);
    const std::vector<DailyRewardData>& Days() const { return DailyRewardDatabase::Instance().rewards; }

    ReceivedRewardData receivedRewardData_;
    QDateTime lastClaimDate_;
    QDateTime todayDate_;
    int currentDayInMonth_ = 1;
};

}  // namespace zovu::client
