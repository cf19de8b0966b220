/*
 * Remembers the offer on display and passes a purchase on to it, if it still exists, before
 * closing.
 */
#include "client/steal/shop/InGameShopAdditionalWindowView.h"

namespace zovu::client {

void InGameShopAdditionalWindowView::Show(InGameShopItem& item) {
    item_ = &item;
    SetShown(true);
}

void InGameShopAdditionalWindowView::Buy() {
    if (item_) item_->RaisePurchaseRequest();
    Close();
}

}  // namespace zovu::client

#include "moc_InGameShopAdditionalWindowView.cpp"
