/*
 * Registers three payment components, the one that pays and the two that ask for a receipt
 * address, with the engine's component registry.
 */
#include "client/shop/payment/RegisterPayment.h"

#include "client/shop/payment/YooKassaEmailController.h"
#include "client/shop/payment/YooKassaEmailView.h"
#include "client/shop/payment/Yookassa.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

void RegisterPayment() {
    ZOVU_REGISTER_COMPONENT(Yookassa);
    ZOVU_REGISTER_COMPONENT(YooKassaEmailController);
    ZOVU_REGISTER_COMPONENT(YooKassaEmailView);
}

}  // namespace zovu::client
