/*
 * Checks the way from fingers and keys through the on-screen controls to the input that the
 * simulation receives, together with the camera and the cursor lock. Each test starts in a running
 * match, acts on the window, steps time and then reads the player's input back from the frame with
 * Sent().
 */
#include <gmock/gmock.h>

#include "client/session/camera/CameraRotation.h"
#include "client/session/input/LocalInput.h"
#include "client/session/input/UI_Controls.h"
#include "client/session/input/WeaponSprintInput.h"
#include "client/shell/settings/StatsController.h"
#include "platform/engine/ui/GameWindow.h"
#include "platform/engine/ui/input/DeviceInput.h"
#include "simulation/schema/Globals.h"
#include "tests/client/support/MatchTest.h"

namespace zovu::client {

namespace {

using namespace engine;
using namespace simulation;

class UI_ControlsTest : public MatchTest {
protected:
    UI_ControlsTest() { PlayYard(); }

    // Reads the input from the simulation's frame, so a test sees what arrived there and not
    // merely what a control shows.
    Input Sent() { return GetPlayerInput(Frame(), PlayerSlot(0)); }
    CameraRotation& Rotation() { return Player().Object().Require<CameraRotation>(); }
};

TEST_F(UI_ControlsTest, ThreeFingersRunLookAndJumpAtOnce) {
    // Finger 0 pushes the joystick 80 pixels up, finger 1 drags 375 pixels to the right to turn
    // the view, and finger 2 holds the jump button.
    PressFinger(0, {200, 560});
    MoveFinger(0, {200, 480});
    PressFinger(1, {700, 300});
    PressFinger(2, CenterOf("jumpButton"));
    MoveFinger(1, {1075, 300});
    Advance(0.3);

    EXPECT_NEAR(Rotation().Yaw(), 90, 1);
    EXPECT_GT(Player().Object().Position().y(), 1);
    // The player runs forward while looking 90 degrees to the side, so the direction sent points
    // along X.
    EXPECT_GT(MovementDirectionHelper::UnpackDirectionFromByte(Sent().Direction).X, 0.99_fx);

    // Lifting the first finger must clear the direction alone, since the jump button is still held
    // by the third.
    LiftFinger(0);
    Step();
    EXPECT_EQ(Sent().Direction, 0);
    EXPECT_TRUE(Sent().Jump.IsDown);
}

TEST_F(UI_ControlsTest, KeysWorkOnlyTheControlsThatShow) {
    UI_Controls& controls = *UI_Controls::Instance();
    HoldKey(Qt::Key_W);
    HoldKey(Qt::Key_Shift);
    Advance(1);
    EXPECT_TRUE(Sent().Sprint.IsDown);
    EXPECT_LT(controls.Stamina(), 0.9);

    controls.ToggleSprint(false);
    Step();
    EXPECT_FALSE(Sent().Sprint.IsDown);

    // Sprinting is allowed again before the component is disabled, so the last checks depend on
    // the component alone.
    controls.ToggleSprint(true);
    FindComponent<WeaponSprintInput>()->SetEnabled(false);
    Step();
    EXPECT_FALSE(Sent().Sprint.IsDown);
    EXPECT_FALSE(IsShown("sprintButton"));
}

TEST_F(UI_ControlsTest, APressBetweenTwoTicksStillJumps) {
    UI_Controls::Instance()->SetIsJumpHeld(true);
    // Press and release both come before the next step. A jump that merely looked at the current
    // state on each tick would miss them, so the press has to be kept until a tick has taken it.
    UI_Controls::Instance()->SetIsJumpHeld(false);
    Advance(0.2);
    EXPECT_GT(Player().Object().Position().y(), 0.5);
}

TEST_F(UI_ControlsTest, AWindowFreesTheCursorAndStopsActions) {
    EXPECT_TRUE(DeviceInput::Instance().IsCursorLocked());
    PressKey(Qt::Key_Escape);
    HoldKey(Qt::Key_Space);
    Step();
    EXPECT_FALSE(DeviceInput::Instance().IsCursorLocked());
    EXPECT_FALSE(Sent().Jump.IsDown);

    // Space has been held all along, so closing the window is enough for the jump to go through,
    // without a new press.
    PressKey(Qt::Key_Escape);
    Step();
    EXPECT_TRUE(Sent().Jump.IsDown);
}

TEST_F(UI_ControlsTest, TheFrameCounterLeavesTheCursorHintFree) {
    StatsController* stats = StatsController::Instance();
    ASSERT_TRUE(stats);
    stats->SetStatsSettings({.ShowFPS = true, .ShowRAM = true});
    Advance(1.2);
    const std::vector<QRectF> figures = AreasShown("statsText");
    // Has to stop the test on failure, because front() below needs an element.
    ASSERT_EQ(figures.size(), 1);
    for (const char* control : {"cursorHint", "joystick", "jumpButton", "sprintButton"}) {
        for (const QRectF& area : AreasShown(control)) EXPECT_FALSE(figures.front().intersects(area)) << control;
    }
    // If the hint were hidden, the loop above would have no area to compare and would pass without
    // checking anything.
    EXPECT_EQ(AreasShown("cursorHint").size(), 1);
}

class UI_ControlsScreens : public UI_ControlsTest {};

TEST_F(UI_ControlsScreens, WithTheFrameCounter) {
    StatsController::Instance()->SetStatsSettings({.ShowFPS = true, .ShowRAM = true});
    PressKey(Qt::Key_W);
    Advance(1.2);
    Screenshot("frame-counter");
}

TEST_F(UI_ControlsTest, ThePitchStopsAtItsLimitsAndCanBeInverted) {
    Drag({700, 100}, {700, 650});
    EXPECT_FLOAT_EQ(Rotation().Pitch(), 70);
    LocalInput::Instance()->InvertY = true;
    // Drags downwards again, but inverted. The pitch has to cross the whole range of 100 degrees,
    // from 70 to -30, and both drags are long enough to run into a limit.
    Drag({700, 100}, {700, 700});
    EXPECT_FLOAT_EQ(Rotation().Pitch(), -30);
}

}  // namespace
}  // namespace zovu::client
