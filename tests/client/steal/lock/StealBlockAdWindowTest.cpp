/*
 * Checks how the lock of the player's own base and its ad window act on each other: the window
 * opens after the lock button is pressed, the lock holds still while an ad plays, and it runs on
 * once the ad has ended or could not be shown. The tests share one path: the fixture starts a
 * match, PressLockButton renews the lock, a tap or click closes the window, and IsLockRunningDown
 * watches the timer. The fake ad network lets a test end the ad itself, while the mouse test swaps
 * in the local one and closes its overlay by hand.
 */
#include <QCursor>
#include <QQuickWindow>
#include <QTest>

#include "client/ads/Ads.h"
#include "client/session/camera/CameraRotation.h"
#include "client/shell/windows/WindowManager.h"
#include "client/steal/lock/StealBlockAdWindowController.h"
#include "platform/engine/ui/GameWindow.h"
#include "platform/engine/ui/input/DeviceInput.h"
#include "platform/services/local/LocalAdNetwork.h"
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
    void SetUp() override {
        StealWorldTest::SetUp();
        PlaySteal();
    }

    // Returns a reference into the current frame, so that a test can change the lock as well as
    // read it. It is looked up anew on each call and needs the local player's base to exist.
    StealBlocking& Lock() { return Frame().Get<StealBaseComponent>(BaseOf(kMe)).Blocking; }

    // Lets the old lock run out, then walks onto the button from outside. Standing on the porch
    // first makes the second StandIn a fresh entry, even when an earlier press left the character
    // on the button. The last assertion proves that a new, long lock has begun and not that the
    // old one goes on.
    void PressLockButton() {
        // The minimum shortens a running lock to 0.01 but never lengthens one that has less left.
        Lock().BlockTimer = std::min(Lock().BlockTimer, 0.01_fx);
        StandIn(kMe, kPorch);
        Step(3);
        StandIn(kMe, kLockButton);
        Advance(0.5);
        ASSERT_GT(Lock().BlockTimer, 50);
    }

    // The first five steps let a pause or its end take effect before the timer is sampled, and the
    // next five show whether it drops. False means only that the timer did not fall in that span.
    bool IsLockRunningDown() {
        Step(5);
        const Fixed64 before = Lock().BlockTimer;
        Step(5);
        return Lock().BlockTimer < before;
    }
};

// The parameter is a member function of the fake network, so that one test body covers the
// different ways in which an ad can end.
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
    // Emptied after the lock button was pressed and before the window is closed, so the ad
    // disappears while the offer is already there.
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

    // The second press still starts a new lock, as PressLockButton asserts, so the window stays
    // away because of the purchase and not because nothing was locked.
    PressLockButton();
    EXPECT_FALSE(IsShown(kWindow));
}

/// With the device's own ad, which a player closes with the mouse.
class StealBlockAdMouseTest : public StealBlockAdWindowTest {
protected:
    // The window size and the ad network are set before the base SetUp, which already starts the
    // match.
    void SetUp() override {
        ResizeWindow({1280, 720});
        App().Provide<services::AdNetwork, services::LocalAdNetwork>(0.01);
        StealBlockAdWindowTest::SetUp();
    }

    void Click(const QString& name) {
        QTest::mouseClick(&GameWindow::Instance().Native(), Qt::LeftButton, {}, CenterOf(name).toPoint());
    }

    /// Moves the mouse as a player who reaches for a button at the top of the screen.
    void ReachUp() {
        for (int i = 0; i < 10; ++i) {
            QCursor::setPos(QCursor::pos() + QPoint(10, -30));
            // The local position stays at the centre of the 1280 by 720 window while the global
            // one follows the cursor. Ten rounds move the cursor 100 pixels right and 300 up,
            // enough to show in the camera's angles if it were still listening.
            QMouseEvent move(QEvent::MouseMove, QPointF(640, 360), QCursor::pos(), Qt::NoButton, {}, {});
            QCoreApplication::sendEvent(&GameWindow::Instance().Native(), &move);
            Step();
        }
    }

    QPointF Direction() {
        const auto& rotation = Player().Object().Require<CameraRotation>();
        return {rotation.Yaw(), rotation.Pitch()};
    }
};

TEST_F(StealBlockAdMouseTest, TheAdAfterTheLockIsClosedWithTheMouseAndLeavesTheCameraAsItWas) {
    DeviceInput& input = DeviceInput::Instance();
    ASSERT_TRUE(input.IsCursorCaptured()) << "nothing covers the match yet";
    PressLockButton();
    ASSERT_TRUE(IsShown(kWindow));
    EXPECT_FALSE(input.IsCursorCaptured());
    Click("StealBlockAdWindowView/closeButton");
    ASSERT_TRUE(AdvanceUntil([&] { return IsShown("AdOverlay/closeButton"); }, 1));
    // Taken once the ad is up, so the comparison at the end covers the reach for the button, the
    // click and the return to the match.
    const QPointF direction = Direction();

    EXPECT_FALSE(input.IsCursorCaptured()) << "over the ad";
    ReachUp();
    Click("AdOverlay/closeButton");
    Step(3);

    EXPECT_FALSE(IsShown("AdOverlay"));
    EXPECT_TRUE(input.IsCursorCaptured());
    EXPECT_EQ(Direction(), direction);
    EXPECT_TRUE(IsLockRunningDown());
}

class StealBlockAdWindowScreens : public StealBlockAdWindowTest {};

TEST_F(StealBlockAdWindowScreens, WithItsToast) {
    PressLockButton();
    Screenshot("steal-lock-toast");
}

}  // namespace
}  // namespace zovu::client
