/*
 * Feeds key, focus and mouse events to the game window and checks what DeviceInput reports for the
 * frame. Without capture the mouse acts as a finger that operates the interface; with the cursor
 * locked, its movement becomes axes and its clicks no longer reach the controls. The checks depend
 * on frames, so each Step, also those inside the helpers, decides whether a press still counts as
 * new.
 */
#include <QCursor>
#include <QQuickWindow>
#include <QTest>

#include "platform/engine/ui/GameWindow.h"
#include "platform/engine/ui/input/DeviceInput.h"
#include "tests/platform/engine/ui/KitView.h"
#include "tests/support/UiTest.h"

namespace zovu::engine {
namespace {

class DeviceInputTest : public UiTest {
protected:
    DeviceInputTest() { ResizeWindow({1280, 720}); }

    QQuickWindow* window_ = &GameWindow::Instance().Native();
    DeviceInput& input_ = DeviceInput::Instance();
};

TEST_F(DeviceInputTest, AKeyIsPressedForOneFrameAndHeldUntilFocusIsLost) {
    // The event carries a Cyrillic letter and the native scan code 25, and it must count as W:
    // keys go by their place on the keyboard, whatever the layout.
    QKeyEvent russianW(QEvent::KeyPress, u'Ц', Qt::NoModifier, 25, 0, 0, "ц");
    QCoreApplication::sendEvent(window_, &russianW);
    QTest::keyClick(window_, Qt::Key_Space);
    EXPECT_TRUE(input_.WasKeyPressed(Qt::Key_W));
    EXPECT_TRUE(input_.WasKeyPressed(Qt::Key_Space)) << "down and up within one frame";

    HoldKey(Qt::Key_Left);
    // A new frame has begun, so W no longer counts as just pressed, though it is still held and
    // drives the vertical axis.
    EXPECT_FALSE(input_.WasKeyPressed(Qt::Key_W));
    EXPECT_EQ(input_.Axis(InputAxis::Vertical), 1);
    EXPECT_EQ(input_.Axis(InputAxis::Horizontal), -1);

    // A window without focus receives no key releases, so held keys must be let go here or the
    // character would walk on.
    QFocusEvent lost(QEvent::FocusOut);
    QCoreApplication::sendEvent(window_, &lost);
    EXPECT_EQ(input_.Axis(InputAxis::Vertical), 0);
}

TEST_F(DeviceInputTest, TheMouseIsAFingerUnlessItIsCaptured) {
    KitView& view = SceneObject::Create("Kit").Add<KitView>();
    const QPoint toggle = CenterOf("toggle").toPoint();
    QTest::mouseClick(window_, Qt::LeftButton, {}, toggle);
    EXPECT_TRUE(view.Switched());
    ASSERT_EQ(input_.Touches().size(), 1);
    // Press and release fell into one frame, so a single touch carries both marks.
    EXPECT_TRUE(input_.Touches()[0].Began && input_.Touches()[0].Ended);

    input_.SetCursorLocked(true);
    Step(2);
    ASSERT_TRUE(input_.IsCursorCaptured());
    std::vector<QPointF> turns;
    // Reads the axes inside the frame, once its updates are finished.
    QObject::connect(&App(), &Application::UpdatesFinished, &view,
                     [&] { turns.emplace_back(input_.Axis(InputAxis::MouseX), input_.Axis(InputAxis::MouseY)); });
    for (const QPoint movement : {QPoint(30, -10), QPoint(20, 0), QPoint(0, 0)}) {
        // Moves from wherever the cursor is now, so the sum also holds if capturing has put it
        // elsewhere.
        QCursor::setPos(QCursor::pos() + movement);
        Step();
    }
    // Ten pixels make one unit and up is positive, so (30, -10) gives (3, 1). Without movement the
    // axes return to zero.
    EXPECT_THAT(turns, testing::ElementsAre(QPointF(3, 1), QPointF(2, 0), QPointF(0, 0)));
    // The handler refers to the local list and must not outlive it.
    QObject::disconnect(&App(), nullptr, &view, nullptr);

    QTest::mouseClick(window_, Qt::LeftButton, {}, toggle);
    // The toggle keeps its state, because a captured click goes to the game alone.
    EXPECT_TRUE(view.Switched());
    EXPECT_TRUE(input_.WasMouseButtonPressed(Qt::LeftButton));
    EXPECT_THAT(input_.Touches(), testing::IsEmpty());

    HoldKey(Qt::Key_Alt);
    QTest::mouseClick(window_, Qt::LeftButton, {}, toggle);
    // Holding Alt frees the cursor, so this click reaches the toggle and switches it back.
    EXPECT_FALSE(view.Switched());
}

}  // namespace
}  // namespace zovu::engine
