/*
 * Enters the shell's components in the component registry, from currency and promo parts to
 * settings, widgets and windows. The includes are grouped by folder, while the registrations run
 * alphabetically across all folders.
 */
#include "client/shell/RegisterShellUi.h"

#include "client/shell/currency/BattlePassXPProvider.h"
#include "client/shell/currency/CoinsProvider.h"
#include "client/shell/currency/CoinsView.h"
#include "client/shell/currency/SpawnCurrencyController.h"
#include "client/shell/currency/UICurrency.h"
#include "client/shell/promo/PromoController.h"
#include "client/shell/promo/PromoView.h"
#include "client/shell/promo/UIThanksForInstalling.h"
#include "client/shell/settings/ControlsController.h"
#include "client/shell/settings/StatsController.h"
#include "client/shell/settings/UIGameSettings.h"
#include "client/shell/settings/UILanguageList.h"
#include "client/shell/settings/UIMenuSettings.h"
#include "client/shell/widgets/ActivatorByParentScene.h"
#include "client/shell/widgets/AlignPerspectiveCameraLeft.h"
#include "client/shell/widgets/InfiniteRotation.h"
#include "client/shell/widgets/SpriteAlphaController.h"
#include "client/shell/windows/MenuManager.h"
#include "client/shell/windows/RateUsManager.h"
#include "client/shell/windows/UICharacterInteraction.h"
#include "client/shell/windows/UILoadingTutorial.h"
#include "client/shell/windows/WindowManager.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

// The macro is given the bare type, so a component added to this list also needs its header
// included above. Keeping the alphabetical order makes a missing or doubled entry easy to spot.
void RegisterShellUi() {
    ZOVU_REGISTER_COMPONENT(ActivatorByParentScene);
    ZOVU_REGISTER_COMPONENT(AlignPerspectiveCameraLeft);
    ZOVU_REGISTER_COMPONENT(BattlePassXPProvider);
    ZOVU_REGISTER_COMPONENT(CoinsProvider);
    ZOVU_REGISTER_COMPONENT(CoinsView);
    ZOVU_REGISTER_COMPONENT(ControlsController);
    ZOVU_REGISTER_COMPONENT(InfiniteRotation);
    ZOVU_REGISTER_COMPONENT(MenuManager);
    ZOVU_REGISTER_COMPONENT(PromoController);
    ZOVU_REGISTER_COMPONENT(PromoView);
    ZOVU_REGISTER_COMPONENT(RateUsManager);
    ZOVU_REGISTER_COMPONENT(SpawnCurrencyController);
    ZOVU_REGISTER_COMPONENT(SpriteAlphaController);
    ZOVU_REGISTER_COMPONENT(StatsController);
    ZOVU_REGISTER_COMPONENT(UICharacterInteraction);
    ZOVU_REGISTER_COMPONENT(UICurrency);
    ZOVU_REGISTER_COMPONENT(UIGameSettings);
    ZOVU_REGISTER_COMPONENT(UILanguageList);
    ZOVU_REGISTER_COMPONENT(UILoadingTutorial);
    ZOVU_REGISTER_COMPONENT(UIMenuSettings);
    ZOVU_REGISTER_COMPONENT(UIThanksForInstalling);
    ZOVU_REGISTER_COMPONENT(WindowManager);
}

}  // namespace zovu::client
