/*
 * Lays out the prize strip, scrolls it to the winning cell and reports the end of the spin.
 * Initialize sets the cells and the target, Spin starts the tween together with the RunSpin
 * routine, and RunSpin switches the panels and raises OnSpinCompleted. While isSpinning_ is set, a
 * new layout waits in pending_, so the cells don't change under a moving strip. StopSpin cancels
 * all of this without reporting an end.
 */
#include "client/reward/windows/roulette/RouletteWindowView.h"

#include <QQuickItem>

#include "client/shell/currency/SpawnCurrencyManager.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/GameWindow.h"

namespace zovu::client::reward::windows {

using namespace engine;

Task<> RouletteWindowView::ShowWindowAsync() {
    SetIsSpinShown(true);
    SetIsChargeShown(true);
    SetIsDescriptionShown(true);
    SetIsThanksShown(false);
    SetIsRewardsShown(false);
    co_await BaseWindowView::ShowWindowAsync();
}

void RouletteWindowView::Initialize(const std::vector<RoulettePrize>& rewards, int dropRewardIndex, int laps) {
    if (isSpinning_) {
        // The strip moves on; it shows these prizes once it stops, before they are paid.
        pending_ = {rewards, dropRewardIndex, laps};
        return;
    }
    pending_.reset();
    // After the spin the strip stays on the prize, also when a charge raises the prizes on it.
    if (!IsRewardsShown()) {
        scroll_.Stop();
        SetPosition(0);
    }
    const int count = static_cast<int>(rewards.size());
    std::vector<RouletteCell> cells;
    cells.reserve(static_cast<std::size_t>(std::max(0, (laps + 2) * count)));
    // With 3 laps and 8 slots there are 5 copies, 40 cells. Slot 2 is aimed at as cell 2 + 3 * 8 =
    // 26, and the copy after it keeps cells beside the winner even when it is the last slot.
    for (int copy = 0; copy < laps + 2; ++copy) {
        for (int slot = 0; slot < count; ++slot) {
            cells.push_back({.Coins = rewards[slot].Coins,
                             .Crystals = rewards[slot].Crystals,
                             .ItemIndex = slot,
                             .Color = rouletteItemColors.isEmpty()
                                          ? QString()
                                          : rouletteItemColors[slot % rouletteItemColors.size()]});
        }
    }
    scrollViewItemIndex_ = dropRewardIndex + laps * count;
    Cells().Assign(cells);
}

void RouletteWindowView::ToggleChargeButton(bool show) {
    // Hiding is accepted at any time; only showing is refused during a spin.
    if (show && isSpinning_) return;
    SetIsChargeShown(show);
}

void RouletteWindowView::ClickSpin() {
    // A hidden button takes no taps, whatever QML let through.
    if (IsSpinShown()) emit OnSpinButtonClicked();
}

void RouletteWindowView::ClickCharge() {
    if (IsChargeShown()) emit OnChargeButtonClicked();
}

void RouletteWindowView::Spin() {
    if (isSpinning_) return;
    Log::Info("[RouletteWindowView] Spinning the roulette");
    SetIsSpinShown(false);
    SetIsChargeShown(false);
    scroll_.Stop();
    scroll_ = Tween::To<float>(this, Position(), static_cast<float>(scrollViewItemIndex_), scrollViewDuration,
                               [this](float position) { SetPosition(position); })
                  .SetEase(Ease::OutCubic);
    // Set before the routine starts, because the routine is what clears it at the end.
    isSpinning_ = true;
    spin_ = RunSpin();
}

Routine RouletteWindowView::RunSpin() {
    co_await Wait::Seconds(scrollViewDuration);
    // The wait and the tween run separately, so the strip is put exactly on the winning cell
    // whatever the tween's last step was.
    SetPosition(static_cast<float>(scrollViewItemIndex_));
    SetIsDescriptionShown(false);
    // Must precede the pending layout below: Initialize moves the strip back to 0 while the
    // rewards are hidden.
    SetIsRewardsShown(true);
    SetIsThanksShown(true);
    Log::Info("[RouletteWindowView] Spinned");
    // Cleared before the pending layout is applied, or Initialize would queue it again.
    isSpinning_ = false;
    // Taken out first: drawing the prizes forgets what was pending.
    if (const std::optional<Layout> pending = std::exchange(pending_, std::nullopt)) {
        Initialize(pending->Rewards, pending->DropRewardIndex, pending->Laps);
    }
    // Raised last, so the strip already shows the raised prizes when the controller pays.
    if (Object().IsActive()) emit OnSpinCompleted();
}

void RouletteWindowView::StopSpin() {
    // Stopping the routine as well as the tween is what keeps OnSpinCompleted from being raised
    // later.
    spin_.Stop();
    scroll_.Stop();
    isSpinning_ = false;
    pending_.reset();
}

void RouletteWindowView::ShowPrize(const RoulettePrize& prize) {
    SetWonCoins(prize.Coins);
    SetWonCrystals(prize.Crystals);
}

QPointF RouletteWindowView::PointOf(const QString& name) const {
    const GameWindow& window = GameWindow::Instance();
    if (QQuickItem* item = window.FindItem("RouletteWindowView/" + name)) return window.AreaOf(item).center();
    return window.AreaOf(window.FindItem("RouletteWindowView")).center();
}

void RouletteWindowView::ClaimCoins() {
    // The count is fixed and isn't the prize amount, which the controller books before it calls
    // this.
    SpawnCurrencyManager::ClaimCoins({.StartPoint = PointOf("coinsContainer"), .Count = 3});
}

void RouletteWindowView::ClaimCrystals() {
    SpawnCurrencyManager::ClaimCrystals({.StartPoint = PointOf("crystalsContainer"), .Count = 3});
}

}  // namespace zovu::client::reward::windows

#include "moc_RouletteWindowView.cpp"
