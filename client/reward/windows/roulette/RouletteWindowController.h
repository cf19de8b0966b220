#pragma once

#include <vector>

#include "client/reward/windows/BaseWindowController.h"
#include "client/reward/windows/roulette/RouletteWindowView.h"
#include "platform/engine/storage/Record.h"
#include "platform/services/AdNetwork.h"

namespace zovu::client::reward {
class CrystalBalanceSO;
}

namespace zovu::client::reward::windows {

/// The balance roulette: while the balance is hidden, the crystals that ads earned wait in the winnable pool, and
/// each opening of this window draws eight prizes from it and pays the one on which its single spin stops: coins into
/// the wallet and crystals from the pool into the shown balance, both in one save. A rewarded ad watched while it is
/// open raises the prizes. Closing during the spin pays nothing.
class RouletteWindowController : public WindowController<RouletteWindowView> {
    Q_OBJECT

public:
    using Reward = RoulettePrize;

    struct Settings {
        int rewardsCount = 8;
        /// Full turns of the strip before it stops on the winning slot.
        int laps = 3;
        /// Crystal prizes are drawn as multiples of it.
        int rewardMultiplicity = 5;
        /// Drawn with equal chance.
        std::vector<int> additionalCoinsRewards = {10, 20, 30, 50, 100};
        /// The chance that a slot which may go without coins carries some.
        float coinsRandomization = 0.2f;
        /// Added by a charge to a slot that it gives no crystals.
        int chargeCoins = 30;
        ZOVU_RECORD(Settings, rewardsCount, laps, rewardMultiplicity, additionalCoinsRewards, coinsRandomization,
                    chargeCoins)
    };

    static constexpr const char* kPlacement = "roulette";

    RouletteWindowController() = default;
    explicit RouletteWindowController(const Settings& settings) : settings_(settings) {}

    /// Opens the window without waiting; an opening draws the prizes afresh.
    void Show() { ShowAsync(); }

    /// Fills the slots and returns the winning one, whose crystals are a multiple of `rewardMultiplicity` and never
    /// exceed `maxReward`.
    int CalculateRewards(std::vector<Reward>& rewards, int maxReward, int rewardMultiplicity) const;
    int CalculateCoins(bool canBeZero) const;
    int CalculateCrystals(int maxReward, int rewardMultiplicity, bool hasCoins) const;

    const std::vector<Reward>& Rewards() const { return rewards_; }
    int DropRewardIndex() const { return dropRewardIndex_; }
    bool IsSpinned() const { return isSpinned_; }
    const Settings& Config() const { return settings_; }

    void HandleSpinButtonClicked();
    void HandleChargeButtonClicked();
    void HandleSpinCompleted();
    void HandleAdRewarded(services::AdFormat type);

private:
    void OnCreate() override;
    /// Until the spin, the charge button follows whether a rewarded ad can be shown, since one loads only some time
    /// after the last one.
    void OnUpdate() override;
    void InitializeView();
    void HandleWindowClosed();
    void PrepareOpening() override;
    /// The prizes drawn for an opening stay until it closes.
    bool OpensAgainWhileShown() const override { return false; }
    /// Null while the reward feature is off.
    static CrystalBalanceSO* Balance();

    Settings settings_;
    float winnableCrystals_ = 0;
    std::vector<Reward> rewards_;
    int dropRewardIndex_ = 0;
    bool isSpinned_ = false;
    QMetaObject::Connection adRewarded_;
};

}  // namespace zovu::client::reward::windows
