#pragma once

#include <QPointer>
#include <optional>

#include "client/shop/purchase/MultipleItemsProvider.h"
#include "client/shop/purchase/ShopTypes.h"
#include "client/shop/roulette/RouletteScrollView.h"

namespace zovu::client {
class ShopItem;
}

namespace zovu::client::roulette {

/// What the info panel shows of a chest.
struct RouletteInfo {
    engine::Term Title;
    engine::Term Description;
    QString ShopItemId;
    std::vector<RouletteItem> Items;  // grouped
    PaymentType Type = PaymentType::None;
    float Price = 0;
    std::optional<MultipleProperties> Multiple;
    QString ChestSprite;
    QPointer<ShopItem> Card;
};

/// One purchase of a limited chest's window.
struct SpinMarkCell {
    Q_GADGET
    ZOVU_CELL_FIELD(QString, Icon)
    ZOVU_CELL_FIELD(bool, IsPurchased)
};

/// A chest before it is bought: every prize still winnable with its chance, the price, and for a limited chest one
/// mark per allowed purchase.
class RouletteInfoView : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(engine::Term, Title)
    ZOVU_PROPERTY(engine::Term, Description)
    ZOVU_LIST(PrizeCell, Items)
    ZOVU_LIST(SpinMarkCell, Marks)
    ZOVU_PROPERTY(bool, IsLimited)
    ZOVU_PROPERTY(QString, ChestIcon)
    ZOVU_PROPERTY(engine::Term, Price)
    ZOVU_PROPERTY(QString, PaymentIcon)
    /// A store's price, drawn in its own colour on a light button.
    ZOVU_PROPERTY(bool, IsMoneyPrice)
    ZOVU_PROPERTY(bool, IsInteractable)

public:
    RouletteInfoView() : View(engine::UiLayer::Window) {}

    void Initialize(RouletteInfo info);
    void UpdateUI();

    Q_INVOKABLE void Buy();
    Q_INVOKABLE void Close() { SetShown(false); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateMultiplePanel();
    void UpdatePurchaseButton();
    void OnMultipleItemTimerChanged(const QString& timeLeft);
    void OnMultipleItemTimerEnded();

    RouletteInfo info_;
    std::optional<MultipleItem> multipleItem_;
    QList<QMetaObject::Connection> cardConnections_;
};

}  // namespace zovu::client::roulette
