/*
 * Plays through the rebirth window: what it demands, what it promises, and when it can be opened
 * at all. The tests prepare the store, start the match and open the window by its button or the B
 * key, then read the result from labels, the store's effects and the simulation frame.
 */
#include "client/shell/windows/WindowManager.h"
#include "client/steal/rebirth/RebirthButton.h"
#include "client/steal/rebirth/RebirthWindowView.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "tests/client/steal/StealWorldTest.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

constexpr const char* kWindow = "RebirthWindowView";
constexpr const char* kConfirm = RebirthWindowView::kRebirthButtonPath;

class RebirthWindowTest : public StealWorldTest {
protected:
    void Open() {
        Tap(RebirthButton::kItemPath);
        Advance(0.5);
    }
};

TEST_F(RebirthWindowTest, NeedsEveryMemeAndAllTheCash) {
    Store().AddItem("PinguinoToastino", 1);
    // The full price is there but one meme is missing. Further down it is the other way round,
    // with both memes and half the price, so neither condition alone enables the button.
    Store().SetBalance(60'000);
    PlaySteal();
    Open();
    EXPECT_TRUE(IsShown("requirement0/checkmark"));
    EXPECT_FALSE(IsShown("requirement1/checkmark"));
    EXPECT_FALSE(IsEnabled(kConfirm));
    QStringList rewards;
    for (int index = 0; index < 5; ++index) rewards << TextOf(QString("reward%1").arg(index));
    EXPECT_EQ(rewards.join(", "), "Rebirth +1, Starting cash $5K, Longer lock +10 s, Extra income x0.5, Base slots +2");

    Store().SetBalance(30'000);
    Store().AddItem("RiccioFragolino", 2);
    EXPECT_TRUE(IsShown("requirement1/checkmark"));
    EXPECT_EQ(TextOf("cashBar"), "$30K / $60K");
    EXPECT_FALSE(IsEnabled(kConfirm));
}

TEST_F(RebirthWindowTest, RebirthsOnceHoweverOftenItIsPressedOnASlowLine) {
    Store().AddItem("PinguinoToastino", 1);
    Store().AddItem("RiccioFragolino", 2);
    Store().SetBalance(60'000);
    PlaySteal();
    SetLatency(20);
    Open();
    EXPECT_TRUE(WindowManager::Instance()->HasOpenWindows());

    Tap(kConfirm);
    Store().SaveCache();
    // With a latency of 20 ticks the first request is still on its way when the second press
    // comes. The count of 1 and the $5K below show that the second press had no effect.
    Tap(kConfirm);
    Advance(1);
    EXPECT_EQ(Frame().Get<StealPlayerProgressionComponent>(Player().Entity()).RebirthCount, 1);
    EXPECT_EQ(TextOf("cashCounter"), "$5K");
    EXPECT_EQ(TextOf("rebirthCounter"), "1");
    EXPECT_FALSE(IsShown(kWindow));
    EXPECT_FALSE(WindowManager::Instance()->HasOpenWindows());
}

TEST_F(RebirthWindowTest, StaysClosedAtTheTopOfTheLadder) {
    // One short of the top: at 8 the B key still opens the window, which the tap on its close
    // button relies on, and the increment to 9 shut it off.
    Store().SetRebirthCount(8);
    PlaySteal();
    EXPECT_FALSE(IsShown("maxBadge"));
    PressKey(Qt::Key_B);
    Advance(0.5);
    Tap("RebirthWindowView/closeButton");

    Store().IncrementRebirthCount();
    EXPECT_TRUE(IsShown("maxBadge"));
    EXPECT_FALSE(IsEnabled(RebirthButton::kItemPath));
    PressKey(Qt::Key_B);
    EXPECT_FALSE(IsShown(kWindow));
}

}  // namespace
}  // namespace zovu::client
