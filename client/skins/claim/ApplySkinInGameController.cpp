/*
 * Links the grant of a skin to a window that offers to put it on. OnItemPurchased leads to
 * ShowApplySkinWindow, which remembers the skin and opens the view. The view's signals then come
 * back as ApplySkin or DeclineSkin, and both close it.
 */
#include "client/skins/claim/ApplySkinInGameController.h"

#include "client/skins/OwnedSkins.h"
#include "client/skins/PartDatabase.h"
#include "client/skins/SkinInRuntimeUpdateProvider.h"
#include "client/skins/claim/ApplySkinInGameView.h"

namespace zovu::client {

void ApplySkinInGameController::ApplySkin() {
    auto* wardrobe = Object().Scene().GetInChildren<SkinInRuntimeUpdateProvider>();
    if (skin_ && wardrobe) wardrobe->SetNewPart(*skin_);
    view_->Hide();
}

void ApplySkinInGameController::DeclineSkin() {
    view_->Hide();
}

void ApplySkinInGameController::OnCreate() {
    view_ = &Object().Require<ApplySkinInGameView>();
    connect(view_, &ApplySkinInGameView::EventOnApplySkinButtonClicked, this, &ApplySkinInGameController::ApplySkin);
    connect(view_, &ApplySkinInGameView::EventOnCloseButtonClicked, this, &ApplySkinInGameController::DeclineSkin);
    connect(&OwnedSkins::Instance(), &OwnedSkins::OnItemPurchased, this,
            &ApplySkinInGameController::ShowApplySkinWindow);
}

void ApplySkinInGameController::ShowApplySkinWindow(const QString& skinName) {
    const VariantData* skin = PartDatabase::Instance().VariantDataByName(skinName);
    // An unknown name returns before skin_ changes, so an earlier offer stays as it was.
    if (!skin) return;
    // Keeps the database's own record, not a copy, because SetNewPart recognises a variant by its
    // address.
    skin_ = skin;
    view_->Initialize(*skin);
    view_->Show();
}

}  // namespace zovu::client
