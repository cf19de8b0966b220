#pragma once

#include "client/steal/cards/MemeCard.h"
#include "client/steal/shop/InGameShopAdditionalWindowView.h"

namespace zovu::client {

struct LuckyBlockInfoCell {
    Q_GADGET
    ZOVU_CELL_FIELD(zovu::client::MemeCard, Meme)
    ZOVU_CELL_FIELD(QString, Percentage)
};

/// What a lucky block may hold, and the chance of each.
class LuckyBlockInfoWindowView : public InGameShopAdditionalWindowView {
    Q_OBJECT
    ZOVU_PROPERTY(QVariant, Offer)
    ZOVU_PROPERTY(engine::Term, Description)
    ZOVU_LIST(LuckyBlockInfoCell, Contents)

public:
    /// Any other offer is bought at once. For a block that the map does not define, nothing happens.
    void Show(InGameShopItem& item) override;
};

}  // namespace zovu::client
