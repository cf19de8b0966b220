#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The menu's way into the shop, beside the wallet.
class UIShopButton : public engine::View {
    Q_OBJECT

public:
    Q_INVOKABLE void OpenShop() const;
};

}  // namespace zovu::client
