/*
 * Dresses the menu's character first and raises the skin signal afterwards, so listeners find the
 * character already redrawn.
 */
#include "client/skins/MainMenuSkinProvider.h"

#include "client/skins/AvatarSkinApplier.h"
#include "client/skins/OwnedSkins.h"

namespace zovu::client {

void MainMenuSkinProvider::TryManualUpdateView() {
    const MainMenuSkinProvider* provider = Instance();
    if (!provider) return;
    provider->Object().Require<AvatarSkinApplier>().UpdateSkin();
    OwnedSkins::InvokeOnSkinChanged();
}

}  // namespace zovu::client
