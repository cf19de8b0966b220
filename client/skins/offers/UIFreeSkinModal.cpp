/*
 * Shows the skin on offer, changes the picture when the offer changes, and closes once the skin is
 * received or none is left.
 */
#include "client/skins/offers/UIFreeSkinModal.h"

#include "client/skins/PartDatabase.h"
#include "client/skins/offers/FreeSkinManager.h"

namespace zovu::client {

void UIFreeSkinModal::Show() {
    const VariantData* skin = FreeSkinManager::Instance()->CurrentFreeSkin();
    if (!skin) return;
    ShowSkin(skin->SkinName);
    SetShown(true);
}

void UIFreeSkinModal::WatchAd() const {
    FreeSkinManager::Instance()->BuyFreeSkin();
}

void UIFreeSkinModal::OnCreate() {
    const auto& offers = Object().Scene().Require<FreeSkinManager>();
    // ShowSkin only swaps the picture, so a new offer doesn't open a closed window.
    connect(&offers, &FreeSkinManager::OnRandomSkinSelected, this, &UIFreeSkinModal::ShowSkin);
    // After a grant the next skin is announced first, so its icon may already be set when the
    // window closes.
    connect(&offers, &FreeSkinManager::OnRandomSkinReceived, this, &UIFreeSkinModal::Hide);
    connect(&offers, &FreeSkinManager::OnRandomSkinNotExists, this, &UIFreeSkinModal::Hide);
}

void UIFreeSkinModal::ShowSkin(const QString& skinName) {
    SetSkinModel(PartDatabase::Instance().IconOf(skinName));
}

}  // namespace zovu::client

#include "moc_UIFreeSkinModal.cpp"
