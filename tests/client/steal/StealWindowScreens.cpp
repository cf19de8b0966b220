/*
 * Takes pictures of the steal mode's HUD and windows in one online match, going from one to the
 * next by their buttons. Savings, wallet and collection are filled in first, so that the windows
 * have something to show. Apart from the taps, which need their buttons, nothing is asserted: the
 * pictures are the result.
 */
#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/steal/collections/PlunderpopsCollectionManager.h"
#include "client/steal/lock/StealBlockAdWindowView.h"
#include "client/steal/save/StealSaveManager.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/GameWindow.h"
#include "tests/client/support/MatchTest.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

using StealWindowScreens = MatchTest;

TEST_F(StealWindowScreens, HudAndWindows) {
    const auto open = [this](const QString& button, const QString& screenshot) {
        Tap(button);
        // Its lists are filled by the first drawing, and their pictures over the frames after that.
        GameWindow::Instance().Draw();
        Screenshot(screenshot);
    };
    // Stored before the match starts, so that the base opens with the meme and the balance in
    // place.
    StealSaveManager::Instance().AddItem("PinguinoToastino", 1);
    StealSaveManager::Instance().SetBalance(42'750);
    PlayOnline("Plunderpop", 2);
    CurrencyManager::Instance().SaveCoins(1280);
    CurrencyManager::Instance().SaveGems(300);
    // The ids have gaps, so the album shows both collected and missing entries.
    for (const std::uint8_t id : {1, 2, 3, 5, 6, 7, 9, 11, 12, 14, 17, 19})
        PlunderpopsCollectionManager::Instance().AddItem(id);
    Screenshot("steal-hud");
    reward::AdsRewardServices::Instance().Balance().SetCurrentBalance(1234.5f);
    Screenshot("steal-hud-crystals");
    // Takes the crystal balance away again, so the windows below are pictured without it.
    reward::AdsRewardServices::Instance().Balance().SetCurrentBalance(std::nullopt);

    open("rebirthButton", "steal-rebirth");
    Tap("closeButton");
    open("collectionsButton", "steal-album");
    Tap("closeButton");

    open("shopButton", "steal-shop");
    open("RubyBlock/buyButton", "steal-lucky-block-info");
    Tap("closeButton");
    // Three offers are bought in a row, and the wait after them lets the shop settle before its
    // picture.
    for (const QString offer : {"ServerLuck", "CashStack", "ExtraSlot"}) Tap(offer + "/buyButton");
    Advance(3);
    Screenshot("steal-shop-bought");
    Tap("closeButton");

    // Shown directly, without playing up to the moment when the game would open it. The search
    // includes inactive objects because the window is still hidden.
    FindComponent<StealBlockAdWindowView>(Inactive::Include)->Show();
    Screenshot("steal-base-locked");
}

}  // namespace
}  // namespace zovu::client
