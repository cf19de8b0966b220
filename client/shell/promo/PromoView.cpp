/*
 * Clears the last video and the skip button before the view appears, so that neither shows up from
 * an earlier play.
 */
#include "client/shell/promo/PromoView.h"

namespace zovu::client {

void PromoView::Show() {
    SetPlayer(nullptr);
    SetCanSkip(false);
    SetShown(true);
}

}  // namespace zovu::client

#include "moc_PromoView.cpp"
