#pragma once

#include <QPointer>
#include <set>

#include "platform/engine/async/Task.h"
#include "platform/engine/text/Term.h"
#include "platform/engine/ui/View.h"

namespace zovu::client {

class ShopItem;

/// One line of the shop: a section's heading, or a card.
struct ShopCell {
    Q_GADGET
    ZOVU_CELL_FIELD(bool, IsHeading)
    ZOVU_CELL_FIELD(bool, IsHidden)
    ZOVU_CELL_FIELD(engine::Term, Heading)
    ZOVU_CELL_FIELD(QString, ProductId)
    ZOVU_CELL_FIELD(engine::Term, Title)
    ZOVU_CELL_FIELD(engine::Term, Description)
    ZOVU_CELL_FIELD(QString, Icon)
    ZOVU_CELL_FIELD(QString, Model)      // a skin's or an emoji's, for ModelImage
    ZOVU_CELL_FIELD(QString, Animation)  // played by the player's character
    ZOVU_CELL_FIELD(QString, PaymentIcon)
    ZOVU_CELL_FIELD(engine::Term, Caption)
    /// A store's price, drawn in its own colour on a light button.
    ZOVU_CELL_FIELD(bool, IsMoneyPrice)
    ZOVU_CELL_FIELD(bool, InRoubles)
    ZOVU_CELL_FIELD(bool, IsCountdown)
    ZOVU_CELL_FIELD(bool, IsPurchased)
    ZOVU_CELL_FIELD(bool, IsInteractable)
    ZOVU_CELL_FIELD(bool, IsPaymentOpen)  // paid for, and waiting for the payment to settle
    ZOVU_CELL_FIELD(bool, IsLimited)
    /// For a while after its payment was cancelled on the payment page.
    ZOVU_CELL_FIELD(bool, IsCancelled)
};

/// The shop screen: the cards in their sections, with the wallet. Every card decides what it shows.
class UIShop : public engine::View {
    Q_OBJECT
    ZOVU_LIST(ShopCell, Cells)
    ZOVU_PROPERTY(int, Coins)
    ZOVU_PROPERTY(int, Gems)
    /// The cell to scroll to; -1 for none.
    ZOVU_PROPERTY(int, FocusIndex, -1)

public:
    UIShop() : View(engine::UiLayer::Window) {}

    Q_INVOKABLE void Buy(int index);
    Q_INVOKABLE void Close() { SetShown(false); }

    /// Shows the shop scrolled to the card.
    void OpenAt(ShopItem* card);

    /// Every card shows itself anew.
    void RefreshCells();

signals:
    void OnClosed();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Collect();
    void ShowCard(int cell, const ShopItem& card);
    static bool IsPaying(const ShopItem& card);
    /// The card says for a while that its payment was cancelled.
    void NoteCancelled(const QString& productId);
    engine::Routine ForgetNotes();
    void ShowBalances();

    std::vector<QPointer<ShopItem>> cards_;  // by cell; null for a heading
    std::set<QString> cancelled_;            // products whose note shows
    engine::Routine forgetNotes_;
    bool started_ = false;
};

}  // namespace zovu::client
