#pragma once

#include "client/shop/battlepass/BattlePassManager.h"
#include "client/shop/daily/UIDailyModal.h"
#include "platform/engine/async/Task.h"
#include "platform/engine/text/Term.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// One reward card of the pass, free or premium.
struct BattlePassCell {
    Q_GADGET
    ZOVU_CELL_FIELD(QString, ID)
    ZOVU_CELL_FIELD(QString, Icon)
    ZOVU_CELL_FIELD(QString, Model)
    ZOVU_CELL_FIELD(QString, Animation)
    ZOVU_CELL_FIELD(bool, IsEmoji)
    ZOVU_CELL_FIELD(int, Value)
    /// A reward the player got elsewhere: it shows what it is, marked as owned, and is never claimed here.
    ZOVU_CELL_FIELD(bool, IsOwned)
    ZOVU_CELL_FIELD(bool, IsReceived)
    ZOVU_CELL_FIELD(bool, CanClaim)
    ZOVU_CELL_FIELD(QColor, Background)
    ZOVU_CELL_FIELD(QColor, ValueColor)
};

/// A level's mark under the rows, lit once the level is reached.
struct BattlePassLevelMark {
    Q_GADGET
    ZOVU_CELL_FIELD(int, Level)
    ZOVU_CELL_FIELD(QColor, Color)
};

/// The pass's window: the free and the premium row, the level marks with the bar over all levels, the current level's
/// experience, the next level and the season's countdown. Claims are taken here; premium is bought in the shop.
class UIBattlePass : public engine::View {
    Q_OBJECT
    ZOVU_LIST(BattlePassCell, FreeCards)
    ZOVU_LIST(BattlePassCell, PremiumCards)
    ZOVU_LIST(BattlePassLevelMark, LevelMarks)
    ZOVU_PROPERTY(engine::Term, SeasonName)
    ZOVU_PROPERTY(QString, CurrentLevelXPText)
    ZOVU_PROPERTY(int, CurrentLevelXP)
    ZOVU_PROPERTY(int, LevelXP)
    ZOVU_PROPERTY(QString, NextLevelText)
    ZOVU_PROPERTY(engine::Term, EndSeasonText)
    /// The bar over all levels: from 1 to the level count.
    ZOVU_PROPERTY(double, Progress)
    ZOVU_PROPERTY(int, LevelCount)
    ZOVU_PROPERTY(bool, ShowsBuyPremium)
    /// The level that the rows were last asked to show, from 1; 0 leaves them where they are.
    ZOVU_PROPERTY(int, FocusLevel)
    ZOVU_PROPERTY(bool, HasPremium)
    /// The card whose coins or gems fly to their counter, each time the count rises.
    ZOVU_PROPERTY(QString, FlyOutCard)
    ZOVU_PROPERTY(int, FlyOutCount)
    ZOVU_PROPERTY(bool, FlyOutGems)

public:
    static constexpr const char* DaysKey = "DAYS";
    static constexpr const char* HoursKey = "HOURS";

    struct Settings {
        QString TermEndSeason;
        ItemThemeProperties notAvailableThemeProperties;
        ItemThemeProperties availableThemeProperties;
        ItemThemeProperties premiumNotAvailableThemeProperties;
        ItemThemeProperties premiumAvailableThemeProperties;
        ZOVU_RECORD(Settings, TermEndSeason, notAvailableThemeProperties, availableThemeProperties,
                    premiumNotAvailableThemeProperties, premiumAvailableThemeProperties)
    };

    explicit UIBattlePass(Settings settings);

    void UpdateUI();
    void DisplayRewards();
    /// A card's claim: takes the reward once, however often it is pressed.
    Q_INVOKABLE void Claim(const QString& id);
    /// From QML, with the card's centre in layout units: sends its coins or gems flying.
    Q_INVOKABLE void FlyFrom(double x, double y);
    /// Opens the shop at the pass's card.
    Q_INVOKABLE void OnPremiumBuy();
    /// Opens the window with this level's rewards in sight.
    void OpenAtLevel(int level);
    Q_INVOKABLE void Close() { SetShown(false); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void OnBattlePassRewardClaimed(const Reward& reward);
    BattlePassCell CellOf(const Reward& reward, bool premium) const;

    Settings settings_;
    engine::Routine flyOut_;
};

}  // namespace zovu::client
