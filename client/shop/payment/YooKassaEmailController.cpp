/*
 * Passes show and hide requests to the address view and sends a confirmed address on with the card
 * last given to Initialize, which must therefore be set before the buyer confirms.
 */
#include "client/shop/payment/YooKassaEmailController.h"

#include "client/shop/payment/YooKassaEmailView.h"
#include "platform/engine/scene/SceneObject.h"

namespace zovu::client {

using namespace engine;

void YooKassaEmailController::Initialize(ShopItem* card) {
    if (card) shopItem_ = card;
}

void YooKassaEmailController::Show() {
    View().ToggleVisibility(true);
}

void YooKassaEmailController::Hide() {
    View().ToggleVisibility(false);
}

void YooKassaEmailController::OnCreate() {
    // An instance that fails the claim does not listen to the view.
    if (!ClaimInstance()) return;
    connect(&View(), &YooKassaEmailView::OnEmailSet, this,
            [this](const QString& email) { emit OnEmailSet(shopItem_, email); });
}

YooKassaEmailView& YooKassaEmailController::View() const {
    return Object().Require<YooKassaEmailView>();
}

}  // namespace zovu::client

#include "moc_YooKassaEmailController.cpp"
