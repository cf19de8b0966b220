#include "client/ads/Ads.h"
#include "client/shell/windows/WindowManager.h"
#include "client/steal/lock/StealBlockAdWindowController.h"
#include "platform/engine/ui/GameWindow.h"
#include "simulation/schema/steal/StealBaseComponents.h"
#include "tests/client/steal/StealWorldTest.h"
#include "tests/support/services/FakeAdNetwork.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

using services::FakeAdNetwork;

constexpr const char* kWindow = "StealBlockAdWindowView";

class StealBlockAdWindowTest : public StealWorldTest {
protected:
    void SetUp() override { PlaySteal(); }

    StealBlocking& Lock() { return Frame().Get<StealBaseComponent>(BaseOf(kMe)).Blocking; }

    void PressLockButton() {
        Lock().BlockTimer = std::min(Lock().BlockTimer, 0.01_fx);
        StandIn(kMe, kPorch);
        Step(3);
        StandIn(kMe, kLockButton);
        Advance(0.5);
        ASSERT_GT(Lock().BlockTimer, 50);
    }

    bool IsLockRunningDown() {
        Step(5);
        const Fixed64 before = Lock().BlockTimer;
        Step(5);
        return Lock().BlockTimer < before;
    }
};

class StealBlockAdEndTest : public StealBlockAdWindowTest,
                            public testing::WithParamInterface<void (FakeAdNetwork::*)()> {};

TEST_P(StealBlockAdEndTest, TheLockWaitsOnlyWhileTheAdIsOnScreen) {
    EXPECT_FALSE(IsShown(kWindow)) << "for the lock that a base starts with";
    PressLockButton();
    Tap("StealBlockAdWindowView/closeButton");
    EXPECT_FALSE(IsLockRunningDown());

    (FakeAdNetwork::Instance().*GetParam())();
    EXPECT_TRUE(IsLockRunningDown());
    EXPECT_FALSE(WindowManager::Instance()->HasOpenWindows());
}

INSTANTIATE_TEST_SUITE_P(SkippedOrFailed, StealBlockAdEndTest,
                         testing::Values(&FakeAdNetwork::Skip, &FakeAdNetwork::FailToDisplay));

TEST_F(StealBlockAdWindowTest, ClosesWithoutAPauseWhenTheAdHasGone) {
    int closings = 0;
    QObject::connect(FindComponent<StealBlockAdWindowController>(), &StealBlockAdWindowController::OnWindowClosed,
                     [&closings] { ++closings; });
    PressLockButton();
    FakeAdNetwork::Instance().Ready.clear();
    Tap("StealBlockAdWindowView/closeButton");
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(IsLockRunningDown());
}

// The toast of the lock and the window that follows it both say so, and neither may hide the other.
TEST_F(StealBlockAdWindowTest, TheLockToastLeavesTheWindowsTitleClear) {
    PressLockButton();
    ASSERT_TRUE(IsShown(kWindow));
    const std::vector<QRectF> toasts = AreasShown("toast0");
    ASSERT_EQ(toasts.size(), 1);
    const QRectF window = GameWindow::Instance().AreaOf(&Item("StealBlockAdWindowView/windowTitle"));
    EXPECT_FALSE(toasts.front().intersects(window)) << "the toast lies over the window's title";
}

TEST_F(StealBlockAdWindowTest, LeavesAloneWhoeverRemovesTheAds) {
    PressLockButton();
    EXPECT_TRUE(IsShown(kWindow));
    Ads::Instance()->PurchaseAds();
    EXPECT_FALSE(IsShown(kWindow));

    PressLockButton();
    EXPECT_FALSE(IsShown(kWindow));
}

class StealBlockAdWindowScreens : public StealBlockAdWindowTest {};

TEST_F(StealBlockAdWindowScreens, WithItsToast) {
    PressLockButton();
    Screenshot("steal-lock-toast");
}

}  // namespace
}  // namespace zovu::client
