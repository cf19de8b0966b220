/*
 * Plays a steal match up to the promo button, then opens its offer, and takes a screenshot of
 * each.
 */
#include "client/ads/promo/PromoWindowController.h"
#include "client/steal/lock/StealBlockAdWindowController.h"
#include "platform/engine/scene/World.h"
#include "tests/client/steal/StealWorldTest.h"
#include "tests/support/services/FakeStore.h"

namespace zovu::client {

using namespace engine;

namespace {

using PromoScreens = StealWorldTest;

TEST_F(PromoScreens, ButtonAndOffer) {
    PlaySteal();
    // The offer's buy button is disabled until the store sells this product, so the store comes
    // first.
    services::FakeStore::Instance().Initialize(
        {{PromoWindowController::kNoAdsProduct, services::ProductType::NonConsumable}});
    emit FindComponent<StealBlockAdWindowController>() -> OnWindowClosed();
    Step(3);
    Screenshot("noads-button");
    Tap("promoButton");
    Step();
    Screenshot("noads-offer");
}

}  // namespace
}  // namespace zovu::client
