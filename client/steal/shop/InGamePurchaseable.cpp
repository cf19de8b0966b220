/*
 * Announces a purchase only after the derived class has granted the goods.
 */
#include "client/steal/shop/InGamePurchaseable.h"

namespace zovu::client {

bool InGamePurchaseable::TryPurchase(lockstep::EntityHandle buyer) {
    if (!Grant(buyer)) return false;
    emit OnPurchased();
    return true;
}

}  // namespace zovu::client

#include "moc_InGamePurchaseable.cpp"
