/*
 * Puts a skin on the saved character and has the menu's provider update its view. OnChanged comes
 * last, so its listeners find the change already made.
 */
#include "client/skins/SkinInRuntimeUpdateProvider.h"

#include "client/skins/MainMenuSkinProvider.h"
#include "client/skins/PartDatabase.h"

namespace zovu::client {

void SkinInRuntimeUpdateProvider::SetNewPart(const VariantData& variantData) {
    if (!PartDatabase::Instance().PartDataByVariantData(variantData)) return;
    parts_.ApplySkin(variantData.SkinName);
    MainMenuSkinProvider::TryManualUpdateView();
    emit OnChanged();
}

}  // namespace zovu::client

#include "moc_SkinInRuntimeUpdateProvider.cpp"
