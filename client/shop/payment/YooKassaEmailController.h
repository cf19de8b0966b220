#pragma once

#include <QPointer>

#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

class ShopItem;
class YooKassaEmailView;

/// Asks for the address that receives the receipt of a rouble payment, and hands it on with the card being bought.
/// It lives on an object of the menu outside the shop; its view is a child object.
class YooKassaEmailController : public engine::Component, public engine::SceneSingleton<YooKassaEmailController> {
    Q_OBJECT

public:
    /// Remembers the card. Null keeps the previous one.
    void Initialize(ShopItem* card);
    void Show();
    /// Also stores a valid address as the one to offer next time.
    void Hide();

    ShopItem* Card() const { return shopItem_; }

signals:
    /// The buyer has confirmed a valid address, or none (empty).
    void OnEmailSet(ShopItem* card, const QString& email);

private:
    void OnCreate() override;

    YooKassaEmailView& View() const;

    // The cards live in the menu scene, as this controller does.
    ShopItem* shopItem_ = nullptr;
};

}  // namespace zovu::client

Q_DECLARE_OPAQUE_POINTER(zovu::client::ShopItem*)
