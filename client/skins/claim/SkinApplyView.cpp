/*
 * Shows a reward's icon and keeps its name, so Initialize must come before the claim button is
 * used.
 */
#include "client/skins/claim/SkinApplyView.h"

#include "client/skins/MenuSkinApplier.h"
#include "client/skins/PartDatabase.h"
#include "platform/engine/scene/World.h"

namespace zovu::client {

void SkinApplyView::Initialize(const QString& skinName) {
    skinName_ = skinName;
    SetSkinModel(PartDatabase::Instance().IconOf(skinName));
}

void SkinApplyView::OnClaimButtonClicked() const {
    // Without a MenuSkinApplier the click does nothing.
    if (auto* applier = engine::FindComponent<MenuSkinApplier>()) applier->ClaimSkin(skinName_);
}

}  // namespace zovu::client

#include "moc_SkinApplyView.cpp"
