#pragma once

#include "client/shell/windows/MatchWindow.h"

namespace zovu::client {

/// The offer to remove ads: a pitch and the card that buys it.
class PromoWindowView : public MatchWindow {
    Q_OBJECT
    ZOVU_PROPERTY(QString, Price)
    ZOVU_PROPERTY(bool, CanBuy)
    ZOVU_PROPERTY(bool, IsPurchased)

public:
    Q_INVOKABLE void Close() { emit OnCloseRequested(); }
    Q_INVOKABLE void RequestBuy() { emit OnBuyRequested(); }

signals:
    void OnBuyRequested();
};

}  // namespace zovu::client
