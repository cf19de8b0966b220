/*
 * Draws the prizes of an opening, lets the view spin to the winner, and pays it. PrepareOpening
 * settles the winner before anything moves, so the spin reveals a result that already exists. A
 * tap goes through the view's Spin and comes back as OnSpinCompleted, where the payment is made. A
 * rewarded ad raises rewards_ in between, measured against the pool kept in winnableCrystals_.
 * isSpinned_ closes the opening to a second payment.
 */
#include "client/reward/windows/roulette/RouletteWindowController.h"

#include <cstdint>
#include <limits>

#include "client/ads/AdProviderLocator.h"
#include "client/ads/AdRevenueTracker.h"
#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/shell/currency/CoinsProvider.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"

namespace zovu::client::reward::windows {

using namespace engine;

namespace {

/// Whole crystals of a pool, the fraction dropped. The pool comes from the server's answers and the device's save, so
/// a value that no prize could hold, or none at all, is kept within what the prizes can count.
int WholeCrystals(float pool) {
    constexpr float kMost = 1'000'000'000;
    // Written as a negation so that NaN, which fails every comparison, gives 0 as well. A pool of
    // 12.9 counts as 12.
    if (!(pool > 0)) return 0;
    return static_cast<int>(std::min(pool, kMost));
}

/// A prize grown by a charge, which stops where a prize can count no further.
int Raised(int prize, int gain) {
    // The sum is made in 64 bits, since an int overflow would be undefined before the limit could
    // apply.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{prize} + gain, std::numeric_limits<int>::max()));
}

bool IsRewardedAdReady() {
    const IAdProvider* ads = AdProviderLocator::Instance();
    return ads && ads->IsReadyRewarded();
}

}  // namespace

CrystalBalanceSO* RouletteWindowController::Balance() {
    AdsRewardServices* services = App().Find<AdsRewardServices>();
    return services ? &services->Balance() : nullptr;
}

void RouletteWindowController::OnCreate() {
    WindowController::OnCreate();
    if (!view()) return Log::Error("[RouletteWindowController] View is missing");
    connect(view(), &RouletteWindowView::OnSpinButtonClicked, this, &RouletteWindowController::HandleSpinButtonClicked);
    connect(view(), &RouletteWindowView::OnChargeButtonClicked, this,
            &RouletteWindowController::HandleChargeButtonClicked);
    connect(view(), &RouletteWindowView::OnSpinCompleted, this, &RouletteWindowController::HandleSpinCompleted);
    // A spin that the close cuts short pays nothing: its end must not pay the next opening's draw.
    connect(view(), &BaseWindowView::OnWindowStartClosing, view(), &RouletteWindowView::StopSpin);
    connect(view(), &BaseWindowView::OnWindowClosed, this, &RouletteWindowController::HandleWindowClosed);
}

void RouletteWindowController::OnUpdate() {
    if (!view() || !view()->Object().IsActive() || view()->IsClosing() || view()->IsSpinning() || isSpinned_) return;
    view()->ToggleChargeButton(IsRewardedAdReady());
}

void RouletteWindowController::PrepareOpening() {
    const CrystalBalanceSO* balance = Balance();
    // Without a balance the pool counts as empty, so the winning slot is drawn from the coins.
    const float pool = balance ? balance->WinnableCrystals() : 0;
    rewards_.assign(static_cast<std::size_t>(std::max(0, settings_.rewardsCount)), Reward{});
    dropRewardIndex_ = CalculateRewards(rewards_, WholeCrystals(pool), settings_.rewardMultiplicity);
    winnableCrystals_ = pool;
    isSpinned_ = false;
    // A strip still marked as spinning would only queue the new layout, so it is stopped before
    // the view is initialized.
    view()->StopSpin();
    InitializeView();
    // Drops the connection of an earlier opening first; two of them would raise the prizes twice
    // for one ad.
    disconnect(adRewarded_);
    if (AdRevenueTracker* tracker = AdRevenueTracker::Instance()) {
        adRewarded_ =
            connect(tracker, &AdRevenueTracker::OnAdRewarded, this, &RouletteWindowController::HandleAdRewarded);
    }
}

int RouletteWindowController::CalculateCoins(bool canBeZero) const {
    const std::vector<int>& table = settings_.additionalCoinsRewards;
    // With the default 0.2, a draw of 0.15 goes on to the table and a draw of 0.2 or more gives no
    // coins.
    if (canBeZero && Random::Value() >= settings_.coinsRandomization) return 0;
    return table.empty() ? 0 : Random::Pick(table);
}

int RouletteWindowController::CalculateCrystals(int maxReward, int rewardMultiplicity, bool hasCoins) const {
    // A pool of 23 in steps of 5 gives a top of 4, so at most 20 crystals. A slot with coins may
    // draw 0 steps, while one without coins starts at 1. A step of 0 yields no crystals instead of
    // a division by zero.
    const int top = rewardMultiplicity != 0 ? maxReward / rewardMultiplicity : 0;
    return rewardMultiplicity * Random::Range(hasCoins ? 0 : 1, top + 1);
}

int RouletteWindowController::CalculateRewards(std::vector<Reward>& rewards, int maxReward,
                                               int rewardMultiplicity) const {
    const int count = static_cast<int>(rewards.size());
    const int win = Random::Range(0, count);
    for (int slot = 0; slot < count; ++slot) {
        // The winner is filled after the loop, because what it holds is paid and must fit the
        // pool.
        if (slot == win) continue;
        rewards[slot].Coins = CalculateCoins(true);
        rewards[slot].Crystals = CalculateCrystals(maxReward, rewardMultiplicity, rewards[slot].Coins > 0);
    }
    // With no slots there is no prize to fill; the bounds checks in the spin handlers then refuse
    // the index.
    if (win >= count) return win;
    Reward& prize = rewards[win];
    // A pool of 4 can't cover one step of 5, so the prize is coins alone, drawn without the chance
    // of none.
    if (maxReward < rewardMultiplicity) {
        prize = {.Coins = CalculateCoins(false), .Crystals = 0};
    } else {
        prize.Coins = CalculateCoins(true);
        prize.Crystals = CalculateCrystals(maxReward, rewardMultiplicity, prize.Coins > 0);
    }
    return win;
}

void RouletteWindowController::InitializeView() {
    view()->Initialize(rewards_, dropRewardIndex_, settings_.laps);
    view()->ToggleChargeButton(IsRewardedAdReady());
}

void RouletteWindowController::HandleSpinButtonClicked() {
    // This stops a spin after the payment; a second tap during the spin is ignored by the view.
    if (isSpinned_ || dropRewardIndex_ >= static_cast<int>(rewards_.size())) return;
    Log::Info("[RouletteWindowController] Spin button clicked, selected item: {}",
              rewards_[dropRewardIndex_].ToString().toStdString());
    view()->Spin();
}

void RouletteWindowController::HandleSpinCompleted() {
    if (isSpinned_ || dropRewardIndex_ >= static_cast<int>(rewards_.size())) return;
    // A charge that arrived during the spin has already raised this slot, so the raised amount is
    // paid. The winning index doesn't change with a charge.
    const Reward prize = rewards_[dropRewardIndex_];
    CrystalBalanceSO* balance = Balance();
    // Without a known current balance the crystals stay in the pool and the panel shows 0 of them,
    // while the coins are still paid.
    const bool paysCrystals = prize.Crystals > 0 && balance && balance->CurrentBalance().has_value();
    {
        // The coins and the pool reach the disk together or not at all, so a kill between them books neither.
        PrefsManager::SaveBatch batch;
        if (prize.Coins > 0) GameCoinsProvider::Gain(prize.Coins);
        if (paysCrystals) balance->SpendWinnableCrystals(static_cast<float>(prize.Crystals));
        isSpinned_ = true;
    }
    view()->ShowPrize({.Coins = prize.Coins, .Crystals = paysCrystals ? prize.Crystals : 0});
    if (prize.Coins > 0) view()->ClaimCoins();
    if (paysCrystals) view()->ClaimCrystals();
}

void RouletteWindowController::HandleAdRewarded(services::AdFormat type) {
    if (type != services::AdFormat::Rewarded) return;
    Log::Info("[RouletteWindowController] Ad rewarded, updating rewards and balance.");
    const CrystalBalanceSO* balance = Balance();
    const float now = balance ? balance->WinnableCrystals() : 0;
    // Whole crystals are compared, not the raw difference: 12.9 to 13.1 gains 1, and 12.1 to 12.8
    // gains 0. A winner that fitted the old whole pool therefore fits the new one after the gain,
    // though it may no longer be a multiple of the step.
    const int gain = WholeCrystals(now) - WholeCrystals(winnableCrystals_);
    for (Reward& reward : rewards_) {
        // With a gain of 3, a slot of 10 crystals becomes 13, and a slot without crystals gets the
        // charge coins instead. Without a gain, every slot gets the coins.
        if (gain <= 0 || reward.Crystals <= 0) {
            reward.Coins = Raised(reward.Coins, settings_.chargeCoins);
        } else {
            reward.Crystals = Raised(reward.Crystals, gain);
        }
    }
    // The next charge measures from here, so a gain isn't added twice.
    winnableCrystals_ = now;
    InitializeView();
}

void RouletteWindowController::HandleChargeButtonClicked() {
    IAdProvider* ads = AdProviderLocator::Instance();
    Log::Info("[RouletteWindowController] Charge button clicked. AdProvider is null: {}, IsReadyRewarded: {}",
              ads == nullptr ? "True" : "False", ads ? (ads->IsReadyRewarded() ? "True" : "False") : "");
    // Asked again at the tap, since the ad may have gone since the button was last updated. The
    // prizes rise on OnAdRewarded, not here.
    if (!ads || !ads->IsReadyRewarded()) return;
    ads->ShowRewarded(kPlacement);
    view()->ToggleChargeButton(false);
}

void RouletteWindowController::HandleWindowClosed() {
    // An ad rewarded after the close leaves the prizes alone; the next opening connects again.
    disconnect(adRewarded_);
}

}  // namespace zovu::client::reward::windows

#include "moc_RouletteWindowController.cpp"
