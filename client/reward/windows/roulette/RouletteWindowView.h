#pragma once

#include <QPointF>
#include <QStringList>
#include <optional>
#include <vector>

#include "client/reward/windows/BaseWindowView.h"
#include "client/reward/windows/roulette/RoulettePrizes.h"
#include "platform/engine/async/Task.h"
#include "platform/engine/async/Tween.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client::reward::windows {

/// One cell of the prize strip. A cell shows each amount only when it is above 0, on its colour.
struct RouletteCell {
    Q_GADGET
    ZOVU_CELL_FIELD(QString, Message)
    ZOVU_CELL_FIELD(int, Coins)
    ZOVU_CELL_FIELD(int, Crystals)
    /// The prize slot that the cell repeats.
    ZOVU_CELL_FIELD(int, ItemIndex)
    /// The name of a theme colour; empty for the theme's panel colour.
    ZOVU_CELL_FIELD(QString, Color)
    ZOVU_CELL_FIELD(QString, Tooltip)
};

/// The balance roulette: a strip of prize cells that scrolls once, easing out on the cell of the prize drawn, the
/// description before the spin and the prize after it, and the spin, charge, thanks and close buttons. It only shows
/// and reports taps: the controller draws, charges and pays.
class RouletteWindowView : public BaseWindowView {
    Q_OBJECT
    ZOVU_LIST(RouletteCell, Cells)
    /// The cell under the pointer, in cells; fractions lie between two.
    ZOVU_PROPERTY(float, Position)
    ZOVU_PROPERTY(bool, IsDescriptionShown, true)
    ZOVU_PROPERTY(bool, IsRewardsShown)
    ZOVU_PROPERTY(bool, IsSpinShown, true)
    ZOVU_PROPERTY(bool, IsChargeShown, true)
    ZOVU_PROPERTY(bool, IsThanksShown)
    /// The prize that the rewards panel shows.
    ZOVU_PROPERTY(int, WonCoins)
    ZOVU_PROPERTY(int, WonCrystals)

public:
    struct Settings {
        /// Seconds.
        float scrollViewDuration = 10;
        /// Theme colour names, used in turn by slot index.
        std::vector<QString> rouletteItemColors;
        ZOVU_RECORD(Settings, scrollViewDuration, rouletteItemColors)
    };

    RouletteWindowView() = default;
    explicit RouletteWindowView(const Settings& settings)
        : scrollViewDuration(settings.scrollViewDuration),
          rouletteItemColors(settings.rouletteItemColors.begin(), settings.rouletteItemColors.end()) {}

    engine::Task<> ShowWindowAsync() override;

    /// Lays out (laps + 2) copies of the slots and aims at the winning slot's cell in copy `laps`. While the strip
    /// moves, it waits until the strip stops.
    void Initialize(const std::vector<RoulettePrize>& rewards, int dropRewardIndex, int laps);
    /// Shows or hides the charge button; it is not shown again while the strip moves.
    void ToggleChargeButton(bool show);
    /// Scrolls the strip to the aimed cell over `scrollViewDuration`, then shows the prize and raises
    /// `OnSpinCompleted` while the window is still open. Ignored while it moves.
    void Spin();
    /// Ends a spin where it stands, without its end step.
    void StopSpin();
    /// Shows the prize that was paid on the rewards panel.
    void ShowPrize(const RoulettePrize& prize);
    void ClaimCoins();
    void ClaimCrystals();

    int ScrollViewItemIndex() const { return scrollViewItemIndex_; }
    bool IsSpinning() const { return isSpinning_; }

    Q_INVOKABLE void ClickSpin();
    Q_INVOKABLE void ClickCharge();

    float scrollViewDuration = 10;
    QStringList rouletteItemColors;

signals:
    void OnSpinButtonClicked();
    void OnChargeButtonClicked();
    void OnSpinCompleted();

private:
    engine::Routine RunSpin();
    /// The centre of a named part of the window in layout units, or the screen's centre.
    QPointF PointOf(const QString& name) const;

    struct Layout {
        std::vector<RoulettePrize> Rewards;
        int DropRewardIndex = 0;
        int Laps = 0;
    };

    engine::Routine spin_;
    engine::Tween scroll_;
    /// What the strip is to show once it stops.
    std::optional<Layout> pending_;
    int scrollViewItemIndex_ = 0;
    bool isSpinning_ = false;
};

}  // namespace zovu::client::reward::windows
