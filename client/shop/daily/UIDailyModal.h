#pragma once

#include <QColor>

#include "client/ads/AdPresenters.h"
#include "client/shop/daily/DailyBonusManager.h"
#include "platform/engine/async/Task.h"
#include "platform/engine/text/Term.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The colours of a reward cell in one state.
struct ItemThemeProperties {
    QColor primaryBackgroundColor;
    QColor secondaryBackgroundColor;
    QColor primaryGemsTextColor;
    QColor primaryCoinsTextColor;
    QColor secondaryTextColor;
    ZOVU_RECORD(ItemThemeProperties, primaryBackgroundColor, secondaryBackgroundColor, primaryGemsTextColor,
                primaryCoinsTextColor, secondaryTextColor)
};

struct DailyDayCell {
    Q_GADGET
    ZOVU_CELL_FIELD(int, DayNumber)
    ZOVU_CELL_FIELD(QString, Icon)
    ZOVU_CELL_FIELD(QString, Model)
    ZOVU_CELL_FIELD(QString, Animation)
    ZOVU_CELL_FIELD(int, Value)
    ZOVU_CELL_FIELD(bool, IsReceived)
    ZOVU_CELL_FIELD(bool, IsToday)
    ZOVU_CELL_FIELD(QColor, Background)
    ZOVU_CELL_FIELD(QColor, DayBackground)
    ZOVU_CELL_FIELD(QColor, ValueColor)
    ZOVU_CELL_FIELD(QColor, DayColor)
};

/// The calendar: a cell per day, today's marked, and while today's reward waits the claim and the extra claim.
class UIDailyModal : public engine::View {
    Q_OBJECT
    ZOVU_LIST(DailyDayCell, Days)
    ZOVU_PROPERTY(bool, ShowsClaimButtons)
    ZOVU_PROPERTY(bool, ShowsExtraButton)
    ZOVU_PROPERTY(engine::Term, ExtraText)
    /// The day whose coins or gems fly to their counter, each time the count rises.
    ZOVU_PROPERTY(int, FlyOutDay, -1)
    ZOVU_PROPERTY(int, FlyOutCount)
    ZOVU_PROPERTY(bool, FlyOutGems)
    /// The collect-all offer, at the store's price; hidden without one.
    ZOVU_PROPERTY(QString, OfferPrice)
    /// While today's gift is taken: how long until the next one, which comes with the next date.
    ZOVU_PROPERTY(engine::Term, NextGiftText)

public:
    static constexpr const char* EXTRA_DAILY_BONUS = "Extra daily bonus";
    static constexpr const char* AmountKey = "AMOUNT";
    static constexpr const char* ImageKey = "IMAGE";
    static constexpr int kCellCount = 7;
    static constexpr const char* kTermNextGift = "Daily.NextGift";

    struct Settings {
        QString TermGet2X;
        QString TermGetAmountImage;
        ItemThemeProperties defaultProperties;
        ItemThemeProperties todayProperties;
        ItemThemeProperties receivedProperties;
        ZOVU_RECORD(Settings, TermGet2X, TermGetAmountImage, defaultProperties, todayProperties, receivedProperties)
    };

    explicit UIDailyModal(Settings settings);

    void UpdateUI();
    Q_INVOKABLE void ClaimReward();
    Q_INVOKABLE void ClaimExtraReward();
    /// From QML, with the cell's centre in layout units: sends today's coins or gems flying.
    Q_INVOKABLE void FlyFrom(double x, double y);
    Q_INVOKABLE void BuyAll();
    Q_INVOKABLE void Close() { SetShown(false); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void CollectReward(bool isExtra);
    void ShowOfferPrice();
    void UpdateButtons();
    /// Counts down to the next date, then offers its gift.
    engine::Routine CountDownToNextGift();
    static void SendRewardAnalytics(const DailyReward& reward, int day, bool isExtra);
    DailyDayCell CellOf(const DailyReward& reward, int index) const;

    Settings settings_;
    std::vector<DailyReward> rewards_;
    std::optional<DailyReward> currentReward_;
    std::vector<RewardStatus> previousStatus_;
    RewardedAdProvider ad_;
    engine::Routine flyOut_;
    engine::Routine nextGift_;
};

}  // namespace zovu::client
