#pragma once

#include <QQuickItem>

#include "client/shell/save/CurrencyManager.h"
#include "platform/engine/ui/GameWindow.h"
#include "tests/client/support/GameTest.h"

namespace zovu::client {

/// The menu with the shop open, on the fake store and ad network.
class ShopTestBase : public GameTest {
protected:
    void OpenShop() {
        Boot();
        Advance(0.4);
        Tap("shopButton");
        Advance(0.5);
    }

    /// Scrolls the shop until the item is in the middle of it, as far as the list allows.
    void Reveal(const QString& name) {
        QQuickItem& list = Item("shopScroll");
        const QRectF area = GameWindow().AreaOf(&list);
        const double scale = area.height() / list.height();
        const double offset = (CenterOf(name).y() - area.center().y()) / scale;
        const double end = std::max(0.0, list.property("contentHeight").toDouble() - list.height());
        list.setProperty("contentY", std::clamp(list.property("contentY").toDouble() + offset, 0.0, end));
        Step();
    }

    /// Reveals a card's price button and taps it.
    void TapBuy(const QString& productId) {
        Reveal("buy-" + productId);
        Tap("buy-" + productId);
    }

    /// Two taps on the same spot within one frame each.
    void DoubleTapBuy(const QString& productId) {
        Reveal("buy-" + productId);
        const QPointF center = CenterOf("buy-" + productId);
        TapAt(center);
        TapAt(center);
    }

    void Buy(const QString& productId) {
        TapBuy(productId);
        Advance(0.5);
    }

    /// The dialog's text, which it then closes; empty when no dialog shows.
    std::string TakeDialog() {
        if (!IsShown("UIDialog/messageText")) return {};
        const std::string text = TextOf("UIDialog/messageText").toStdString();
        Tap("UIDialog/confirmButton");
        Advance(0.3);
        return text;
    }

    static engine::GameWindow& GameWindow() { return engine::GameWindow::Instance(); }

    static int Coins() { return CurrencyManager::Instance().LoadCoins(); }
    static int Gems() { return CurrencyManager::Instance().LoadGems(); }
};

}  // namespace zovu::client
