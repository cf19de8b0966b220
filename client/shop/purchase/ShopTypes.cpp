/*
 * Checks shop settings read from JSON and fails on the field at fault, naming what was expected
 * there.
 */
#include "client/shop/purchase/ShopTypes.h"

namespace zovu::client {

void MultipleProperties::Validate(const engine::JsonReader& json) const {
    if (!canBePurchasedMultiple) return;
    if (payments.empty()) json.Require("payments").Fail("at least one price");
    // Three payments need a limit of 3; ShopManagerBase::CurrentPayment counts `payments` alone.
    if (purchaseLimit != static_cast<int>(payments.size()))
        json.Require("purchaseLimit").Fail("the number of payments");
    if (hoursToReset < 0) json.Require("hoursToReset").Fail("a number of hours, 0 or more");
}

void ShopItemSettings::Validate(const engine::JsonReader& json) const {
    if (productId.isEmpty()) json.Require("productId").Fail("a product id");
    if (title.isEmpty()) json.Require("title").Fail("a text term");
}

}  // namespace zovu::client
