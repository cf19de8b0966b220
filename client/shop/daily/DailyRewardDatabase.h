#pragma once

#include "client/shell/assets/SingletonDataAsset.h"
#include "client/shop/Reward.h"

namespace zovu::client {

/// One day of the calendar. An item day names an alternative, in coins or gems, for a player who owns the item.
/// A name must be its catalogue's.
struct DailyRewardData {
    RewardType mainRewardType = RewardType::None;
    int mainRewardAmount = 0;
    QString skinMesh;  // the skin's name
    QString skinIcon;  // its model, for ModelImage; the skin's own when empty
    QString emojiName;
    QString animationName;
    RewardType replacedRewardType = RewardType::None;
    int replacedRewardAmount = 0;
    ZOVU_RECORD(DailyRewardData, mainRewardType, mainRewardAmount, skinMesh, skinIcon, emojiName, animationName,
                replacedRewardType, replacedRewardAmount)
    void Validate(const engine::JsonReader& json) const;

    bool IsItemDay() const;
    bool HasCurrencyAlternative() const;
};

/// The calendar: day n is element n - 1.
struct DailyRewardDatabase : SingletonDataAsset<DailyRewardDatabase> {
    std::vector<DailyRewardData> rewards;
    ZOVU_RECORD(DailyRewardDatabase, rewards)
};

}  // namespace zovu::client
