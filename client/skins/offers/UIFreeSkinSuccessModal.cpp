/*
 * Stays hidden until a free skin is granted, then shows it and lets the player hand its name to
 * the MenuSkinApplier.
 */
#include "client/skins/offers/UIFreeSkinSuccessModal.h"

#include "client/skins/MenuSkinApplier.h"
#include "client/skins/PartDatabase.h"
#include "client/skins/offers/FreeSkinManager.h"

namespace zovu::client {

void UIFreeSkinSuccessModal::Apply() {
    if (auto* applier = engine::FindComponent<MenuSkinApplier>()) applier->ClaimSkin(skinName_);
    SetIsApplied(true);
}

void UIFreeSkinSuccessModal::OnCreate() {
    Hide();
    connect(&Object().Scene().Require<FreeSkinManager>(), &FreeSkinManager::OnRandomSkinReceived, this,
            &UIFreeSkinSuccessModal::Show);
}

void UIFreeSkinSuccessModal::Show(const QString& skinName) {
    skinName_ = skinName;
    SetSkinModel(PartDatabase::Instance().IconOf(skinName));
    // The same window serves every grant, so the mark that Apply left for the last skin is cleared
    // before it shows again.
    SetIsApplied(false);
    SetShown(true);
}

}  // namespace zovu::client

#include "moc_UIFreeSkinSuccessModal.cpp"
