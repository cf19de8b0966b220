/*
 * Makes the classes of the skin feature known to the engine's component registry and to QML. The
 * windows and buttons are registered in the same way as the components that have no interface of
 * their own. CharacterImage is the exception: it goes to QML's type system instead, as an element
 * to be used inside QML files.
 */
#include "client/skins/RegisterSkins.h"

#include <qqml.h>

#include "client/skins/AvatarSkinApplier.h"
#include "client/skins/MainMenuSkinProvider.h"
#include "client/skins/MenuCamera.h"
#include "client/skins/MenuSkinApplier.h"
#include "client/skins/SkinInRuntimeUpdateProvider.h"
#include "client/skins/claim/ApplySkinInGameController.h"
#include "client/skins/claim/ApplySkinInGameView.h"
#include "client/skins/claim/SkinApplyView.h"
#include "client/skins/offers/FreeSkinManager.h"
#include "client/skins/offers/RandomFreeSkinSelector.h"
#include "client/skins/offers/UIFreeSkinButton.h"
#include "client/skins/offers/UIFreeSkinModal.h"
#include "client/skins/offers/UIFreeSkinSuccessModal.h"
#include "client/skins/previews/CharacterImage.h"
#include "client/skins/previews/CharacterRenderItem.h"
#include "client/skins/shop/CharacterCustomizationUI.h"
#include "client/skins/shop/UISkinsButton.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

// Has to run before any QML that imports Zovu.Skins is loaded, since QML can't resolve a type that
// isn't registered yet.
void RegisterSkins() {
    ZOVU_REGISTER_COMPONENT(AvatarSkinApplier);
    ZOVU_REGISTER_COMPONENT(CharacterRenderItem);
    ZOVU_REGISTER_COMPONENT(MainMenuSkinProvider);
    ZOVU_REGISTER_COMPONENT(MenuCamera);
    ZOVU_REGISTER_COMPONENT(MenuSkinApplier);
    ZOVU_REGISTER_COMPONENT(SkinInRuntimeUpdateProvider);

    ZOVU_REGISTER_COMPONENT(ApplySkinInGameController);
    ZOVU_REGISTER_COMPONENT(ApplySkinInGameView);
    ZOVU_REGISTER_COMPONENT(SkinApplyView);
    ZOVU_REGISTER_COMPONENT(FreeSkinManager);
    ZOVU_REGISTER_COMPONENT(RandomFreeSkinSelector);
    ZOVU_REGISTER_COMPONENT(UIFreeSkinButton);
    ZOVU_REGISTER_COMPONENT(UIFreeSkinModal);
    ZOVU_REGISTER_COMPONENT(UIFreeSkinSuccessModal);
    ZOVU_REGISTER_COMPONENT(CharacterCustomizationUI);
    ZOVU_REGISTER_COMPONENT(UISkinsButton);

    // QML gets the type through "import Zovu.Skins 1.0". The two numbers are the major and minor
    // version, and the last string is the element's name in QML, which needn't match the class.
    qmlRegisterType<CharacterImage>("Zovu.Skins", 1, 0, "CharacterImage");
}

}  // namespace zovu::client
