#pragma once

#include "client/steal/shop/InGameShopItem.h"

namespace zovu::client {

/// A window over the shop that tells more about an offer before it is bought. Its object starts inactive.
class InGameShopAdditionalWindowView : public engine::View {
    Q_OBJECT

public:
    InGameShopAdditionalWindowView() : View(engine::UiLayer::Dialog) {}

    virtual void Show(InGameShopItem& item);
    Q_INVOKABLE void Buy();
    Q_INVOKABLE void Close() { SetShown(false); }

private:
    QPointer<InGameShopItem> item_;
};

}  // namespace zovu::client
