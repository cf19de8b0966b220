#pragma once

#include "client/ads/AdPresenters.h"
#include "client/shell/windows/MatchWindow.h"
#include "client/views/results/LevelReward.h"

namespace zovu::client {

/// One of the two rewards on offer.
struct RewardView {
    Q_GADGET
    ZOVU_CELL_FIELD(int, Coins)
    ZOVU_CELL_FIELD(int, Gems)
    ZOVU_CELL_FIELD(int, Stars)
    ZOVU_CELL_FIELD(bool, IsExtra)
    ZOVU_CELL_FIELD(bool, IsStamped)
};

/// Announces a win or a loss. The player claims one of its two rewards, and may then leave for the menu.
class GameResultScreen : public MatchWindow {
    Q_OBJECT
    ZOVU_PROPERTY(bool, IsWin)
    ZOVU_PROPERTY(bool, IsClaimed)
    ZOVU_LIST(RewardView, Rewards)

public:
    struct Settings {
        bool IsWin = false;
        LevelReward Reward;
        ZOVU_RECORD(Settings, IsWin, Reward)
    };

    explicit GameResultScreen(const Settings& settings);

    void Hide();

    Q_INVOKABLE void Claim();
    Q_INVOKABLE void ClaimWithExtra();
    Q_INVOKABLE void Leave() const;

private:
    /// False if a reward has been claimed before.
    bool Grant(int row, const QString& analyticsEvent);

    RewardedAdProvider extraAd_;
};

}  // namespace zovu::client
