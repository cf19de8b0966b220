#pragma once

#include "client/steal/shop/InGamePurchaseDataManager.h"
#include "client/steal/shop/InGameShopWindowView.h"
#include "platform/engine/async/Task.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

class InGamePurchaseable;

BOOST_DEFINE_ENUM_CLASS(InGameShopItemType, Consumable, NonConsumable)

/// An offer of the crystal shop: it sells the `InGamePurchaseable` on its object. A purchase may lock it for a time
/// by the device's clock, or for good.
class InGameShopItem : public engine::Component {
    Q_OBJECT

public:
    struct Settings {
        /// Its identity in the purchase record.
        QString Code;
        InGameShopItemType Type = InGameShopItemType::Consumable;
        int Cost = 0;
        /// Above 0, each purchase locks the offer for so long, whatever its type.
        int SecondsTimer = 0;
        engine::Term Title;
        QString Icon;
        QString Model;
        QColor Color;
        /// With one, a click opens the shop's details window, and that one buys.
        engine::Term Description;
        ZOVU_RECORD(Settings, Code, Type, Cost, SecondsTimer, Title, Icon, Model, Color, Description)
    };

    explicit InGameShopItem(Settings settings) : settings_(std::move(settings)) {}

    /// In gems.
    virtual int Cost() const { return settings_.Cost; }
    const engine::Term& Description() const { return settings_.Description; }
    bool HasDetails() const { return !Description().Key().isEmpty(); }
    /// Null for an offer that is not available.
    InGamePurchaseable* Purchaseable() const;
    virtual InGameShopItemCell Cell() const;

    void RaisePurchaseRequest() { emit OnPurchaseRequested(); }

signals:
    void OnPurchaseRequested();
    /// `Cell` may have changed.
    void OnChanged();

protected:
    void OnCreate() override;

private:
    void OnEnable() override { timer_ = RunTimer(); }
    void HandlePurchased();
    engine::Routine RunTimer();
    InGamePurchaseDataManager Record() const;

    Settings settings_;
    bool isPurchased_ = false;
    /// In UTC ticks; set while the offer is locked.
    std::optional<std::int64_t> endTime_;
    engine::Routine timer_;
};

/// "59:59", "01:00:00", or with days "1:01:00:00".
QString LockTimeText(std::int64_t seconds);

}  // namespace zovu::client
