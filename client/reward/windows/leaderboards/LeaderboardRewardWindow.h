#pragma once

#include "client/reward/backend/BackendRecords.h"
#include "client/reward/windows/BaseWindowController.h"
#include "platform/engine/storage/Record.h"
#include "platform/engine/text/Term.h"

namespace zovu::client::reward::windows {

/// One ranking's prize: its title and picture, the place reached and the crystals won. It opens without a sound.
class LeaderboardRewardWindowView : public BaseWindowView {
    Q_OBJECT
    ZOVU_PROPERTY(engine::Term, Title)
    /// An icon's name below content/icons.
    ZOVU_PROPERTY(QString, Picture)
    ZOVU_PROPERTY(engine::Term, Description)
    ZOVU_PROPERTY(QString, RewardAmountText)

public:
    struct Settings {
        QString title = "LeaderboardPrize.WeeklyTitle";
        QString picture = "prizes/weekly";
        ZOVU_RECORD(Settings, title, picture)
    };

    LeaderboardRewardWindowView() : LeaderboardRewardWindowView(Settings{}) {}
    explicit LeaderboardRewardWindowView(const Settings& settings);

    QString OpenSoundEvent() const override { return "None"; }

    void SetRewardInfo(int position, int crystalsAmount);
};

/// Shows one prize and completes when its window closes. The prize's crystals are already in the balance.
class LeaderboardRewardWindowController : public WindowController<LeaderboardRewardWindowView> {
    Q_OBJECT

public:
    engine::Task<> ShowAsync(LeaderboardRewardResultModel reward);

    const std::optional<LeaderboardRewardResultModel>& CurrentReward() const { return currentReward_; }

private:
    std::optional<LeaderboardRewardResultModel> currentReward_;
};

}  // namespace zovu::client::reward::windows
