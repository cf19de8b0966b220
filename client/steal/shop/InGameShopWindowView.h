#pragma once

#include <QColor>

#include "client/shell/windows/MatchWindow.h"

namespace zovu::client {

/// An offer as the shop shows it. Its picture is an icon or a model.
struct InGameShopItemCell {
    Q_GADGET
    ZOVU_CELL_FIELD(QString, Code)
    ZOVU_CELL_FIELD(engine::Term, Title)
    ZOVU_CELL_FIELD(QString, Icon)
    ZOVU_CELL_FIELD(QString, Model)
    ZOVU_CELL_FIELD(QColor, Color)
    /// What the offer gives, in large letters across the picture.
    ZOVU_CELL_FIELD(engine::Term, Amount)
    /// A small tag in the corner.
    ZOVU_CELL_FIELD(engine::Term, Note)
    ZOVU_CELL_FIELD(bool, HasNote)
    ZOVU_CELL_FIELD(engine::Term, Price)
    ZOVU_CELL_FIELD(bool, CanBuy)
    ZOVU_CELL_FIELD(bool, IsPurchased)
    /// Until the offer's lock ends; empty without a lock.
    ZOVU_CELL_FIELD(QString, Timer)
};

class InGameShopWindowView : public MatchWindow {
    Q_OBJECT
    ZOVU_LIST(InGameShopItemCell, Offers)
    ZOVU_PROPERTY(int, CurrentCrystals)
    ZOVU_PROPERTY(int, OfferInView, -1)

public:
    void ScrollTo(int index);

signals:
    void OnOfferClicked(int index);
};

}  // namespace zovu::client
