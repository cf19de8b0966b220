#include "client/steal/shop/InGameShopWindowView.h"

namespace zovu::client {

void InGameShopWindowView::ScrollTo(int index) {
    // The list moves only on a change, and the player may have scrolled away from the same offer.
    SetOfferInView(-1);
    SetOfferInView(index);
}

}  // namespace zovu::client

#include "moc_InGameShopWindowView.cpp"
