/*
 * Boots the game with a prepared save and takes pictures of the battle pass window, its badge in
 * the menu and the way to buying premium. The save has to be in the preferences before Boot, and
 * the pauses give windows and scrolling time to move before each picture.
 */
#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

#include "client/shop/battlepass/BattlePassManager.h"
#include "platform/engine/storage/Preferences.h"
#include "platform/engine/ui/GameWindow.h"
#include "tests/client/support/GameTest.h"

namespace zovu::client {
namespace {

using namespace engine;

class BattlePassScreens : public GameTest {};

TEST_F(BattlePassScreens, WithoutAndWithPremiumAndTheMenusBadge) {
    App().Get<Preferences>().SetString(
        "BattlePassProgress",
        R"({"battlePassID":"season-1","currentXP":600,"hasPremiumPass":false,"claimedRewardIDs":["free-1","free-2"]})");
    Boot();
    Advance(1.5);
    Screenshot("pass-free");
    Tap("UIBattlePass/closeButton");
    Advance(0.5);
    Screenshot("pass-menu-badge");
    BattlePassManager::Instance().BuyPremium();
    BattlePassManager::Instance().ClaimReward("premium-1");
    Tap("passButton");
    Advance(0.5);
    Screenshot("pass-premium");
}

TEST_F(BattlePassScreens, TheWheelEscapeAndGetPremium) {
    App().Get<Preferences>().SetString(
        "BattlePassProgress",
        R"({"battlePassID":"season-1","currentXP":600,"hasPremiumPass":false,"claimedRewardIDs":["free-1","free-2"]})");
    Boot();
    Advance(1.5);
    // Three notches of the mouse wheel over the rows.
    QQuickWindow& window = *Item("passCard-free-2").window();
    // CenterOf answers in the game's units, so the point is scaled to the window's: where the
    // window is twice as wide as the game's size, x = 100 becomes 200.
    const QPointF over = CenterOf("passCard-free-2") * (window.width() / GameWindow::Instance().Size().width());
    // Qt counts 120 for a usual wheel notch, so -360 is three notches downwards.
    QWheelEvent wheel(over, window.mapToGlobal(over), {}, {0, -360}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&window, &wheel);
    Advance(0.3);
    Screenshot("pass-wheel");
    Tap("passBuyPremium");
    Advance(0.8);
    Screenshot("pass-get-premium");
    PressKey(Qt::Key_Escape);
    Advance(0.5);
    Screenshot("pass-get-premium-escape");
}

}  // namespace
}  // namespace zovu::client
