/*
 * Keeps the button's picture in step with the current offer and its visibility in step with the
 * rewarded ad.
 */
#include "client/skins/offers/UIFreeSkinButton.h"

#include "client/ads/Ads.h"
#include "client/skins/PartDatabase.h"
#include "client/skins/offers/FreeSkinManager.h"
#include "client/skins/offers/UIFreeSkinModal.h"

namespace zovu::client {

void UIFreeSkinButton::OpenOffer() const {
    Object().Scene().Require<UIFreeSkinModal>().Show();
}

void UIFreeSkinButton::OnCreate() {
    const auto& offers = Object().Scene().Require<FreeSkinManager>();
    connect(&offers, &FreeSkinManager::OnRandomSkinSelected, this,
            [this](const QString& skinName) { SetSkinModel(PartDatabase::Instance().IconOf(skinName)); });
    // Destroys the whole object instead of hiding it, so an ad that loads later can't bring the
    // button back.
    connect(&offers, &FreeSkinManager::OnRandomSkinNotExists, this, [this] { Object().Destroy(); });
    if (const Ads* ads = Ads::Instance()) {
        connect(ads, &Ads::OnRewardedAdLoaded, this, &UIFreeSkinButton::UpdateVisibility);
    }
    // An ad may have been ready before the connection was made, and its signal would then be
    // missed. Without Ads this hides the button.
    UpdateVisibility();
}

void UIFreeSkinButton::UpdateVisibility() {
    const Ads* ads = Ads::Instance();
    SetShown(ads && ads->IsReadyRewarded());
}

}  // namespace zovu::client

#include "moc_UIFreeSkinButton.cpp"
