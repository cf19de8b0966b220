/*
 * Works on its own part list and redraws the menu's character only once the list has accepted the
 * skin. With no parts to offer, the component destroys itself before loading anything.
 */
#include "client/skins/MenuSkinApplier.h"

#include "client/skins/MainMenuSkinProvider.h"

namespace zovu::client {

bool MenuSkinApplier::ClaimSkin(const QString& skinName) {
    if (!parts_.ApplySkin(skinName)) return false;
    MainMenuSkinProvider::TryManualUpdateView();
    return true;
}

void MenuSkinApplier::OnCreate() {
    if (Parts().empty()) return Destroy();
    parts_.LoadModelData();
}

}  // namespace zovu::client
