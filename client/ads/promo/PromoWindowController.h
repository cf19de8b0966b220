#pragma once

#include <QPointer>

#include "platform/engine/scene/Component.h"

namespace zovu::client {

class PromoWindowView;
class ShopItem;

/// The no-ads offer below it. It holds the shop's own no-ads card, so that buying goes through the shop as from the
/// menu and is granted once; the grant removes the ads, and the offer then closes.
class PromoWindowController : public engine::Component {
    Q_OBJECT

public:
    /// The store's product that removes the ads.
    static constexpr const char* kNoAdsProduct = "no_ads";

    void ShowWindow();

private:
    void OnCreate() override;
    void OnStart() override;
    void Buy();
    void ShowCard();

    PromoWindowView* view_ = nullptr;
    QPointer<ShopItem> card_;
};

}  // namespace zovu::client
