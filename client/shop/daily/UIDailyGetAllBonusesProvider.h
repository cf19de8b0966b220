#pragma once

#include "client/shop/daily/DailyBonusManager.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/SceneSingleton.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

class ShopItem;

/// Sells the rest of the calendar through the shop's card of that product, and grants it when the shop says it is
/// paid for, whenever that is. It lives from the menu's start, so that a purchase that settles while the calendar
/// is closed is still collected.
class UIDailyGetAllBonusesProvider : public engine::Component,
                                     public engine::SceneSingleton<UIDailyGetAllBonusesProvider> {
    Q_OBJECT

public:
    struct Settings {
        QString productId;
        ZOVU_RECORD(Settings, productId)
    };

    explicit UIDailyGetAllBonusesProvider(Settings settings) : settings_(std::move(settings)) {}

    /// The store's price text, or empty while there is none.
    const QString& Price() const { return price_; }
    void OnPurchaseButtonClicked();

signals:
    void PriceChanged();

private:
    void OnCreate() override;
    void OnStart() override;

    void Subscribe();
    void OnShopManagerInitialized();
    void OnItemPurchased(ShopItem* card);
    void OnDailyBonusAllRewardsCollected(const AllRewardsData& data);

    Settings settings_;
    QString price_;
    QPointer<QObject> subscribedCore_;
};

struct DailyPrizeCell {
    Q_GADGET
    ZOVU_CELL_FIELD(QString, Icon)
    ZOVU_CELL_FIELD(QString, Model)
    ZOVU_CELL_FIELD(QString, Animation)
    ZOVU_CELL_FIELD(int, Amount)
};

/// Everything that collect-all has just granted.
class UIDailyRewardGetAllSuccessWindow : public engine::View {
    Q_OBJECT
    ZOVU_LIST(DailyPrizeCell, Items)

public:
    UIDailyRewardGetAllSuccessWindow() : View(engine::UiLayer::Dialog) {}

    void LoadData(const AllRewardsData& data);
    Q_INVOKABLE void Close() { SetShown(false); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zovu::client
