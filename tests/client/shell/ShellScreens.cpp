/*
 * Takes named screenshots of the shell's screens: menu, settings, languages, toasts, match
 * settings and loading tips. Each test puts fixed values or texts in place first and then
 * captures, so a picture depends on the steps before it in the same test.
 */
#include "client/shell/currency/CoinsProvider.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/shell/windows/UILoadingTutorial.h"
#include "client/views/toasts/StealGameNotificationsManager.h"
#include "platform/engine/scene/content/Prefab.h"
#include "tests/client/support/GameTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using ShellScreens = GameTest;

TEST_F(ShellScreens, MenuAndSettings) {
    // The balances are saved before the boot, so the menu is built with 1250 coins and 35 gems.
    CurrencyManager::Instance().SaveCoins(1250);
    CurrencyManager::Instance().SaveGems(35);
    Boot();
    Screenshot("menu");
    Tap("settingsButton");
    Screenshot("settings");
    Tap("languageButton");
    Screenshot("languages");
}

TEST_F(ShellScreens, MatchSettingsAndToasts) {
    Instantiate("match/Shell");
    const auto& toasts = Instantiate("steal/Notifications").Require<StealGameNotificationsManager>();
    toasts.ShowNotificationByKey("Info_BaseBlocked", {{"SECONDS", Term::Literal("60")}});
    toasts.ShowNotificationByKey("Warning_BaseForceUnblocked");
    toasts.ShowNotificationByKey("Error_ItemPurchaseNoFreeSlotsForStolenMeme");
    Screenshot("toasts");
    // The toasts' own time runs out before the settings are opened for the next picture.
    Advance(GameNotificationsView::kSeconds);
    Tap("settingsButton");
    Screenshot("match-settings");
}

TEST_F(ShellScreens, LoadingTips) {
    SceneObject::Create("Tips").Add<UILoadingTutorial>().UpdateData(
        {Term::Literal("Plunderpop"), simulation::GameMode::Steal, "pictures/levels/Plunderpop.png"});
    Screenshot("loading-tips");
}

}  // namespace
}  // namespace zovu::client
