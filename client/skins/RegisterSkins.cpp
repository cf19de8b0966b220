#include "client/skins/RegisterSkins.h"

#include <qqml.h>

#include "client/skins/AvatarSkinApplier.h"
#include "client/skins/MainMenuSkinProvider.h"
#include "client/skins/MenuCamera.h"
#include "client/skins/MenuSkinApplier.h"
#include "client/skins/SkinInRuntimeUpdateProvider.h"
#include "client/skins/previews/CharacterImage.h"
#include "client/skins/previews/CharacterRenderItem.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

void RegisterSkins() {
    ZOVU_REGISTER_COMPONENT(AvatarSkinApplier);
    ZOVU_REGISTER_COMPONENT(CharacterRenderItem);
    ZOVU_REGISTER_COMPONENT(MainMenuSkinProvider);
    ZOVU_REGISTER_COMPONENT(MenuCamera);
    ZOVU_REGISTER_COMPONENT(MenuSkinApplier);
    ZOVU_REGISTER_COMPONENT(SkinInRuntimeUpdateProvider);

    qmlRegisterType<CharacterImage>("Zovu.Skins", 1, 0, "CharacterImage");
}

}  // namespace zovu::client
