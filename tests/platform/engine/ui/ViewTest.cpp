/*
 * Checks that the content of a hidden window is built bit by bit in idle frames, is completed at
 * once if the window opens early, and disappears if the window dies halfway. CreateShut gives a
 * window that has never been shown, and FrameInLayer finds its outer item among the children of
 * the window layer. Two tests drive QmlLibrary with a budget of one millisecond to catch a build
 * in the middle, and assert that they really did.
 */
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "platform/engine/ui/GameWindow.h"
#include "platform/engine/ui/QmlLibrary.h"
#include "platform/engine/ui/View.h"
#include "tests/support/UiTest.h"

namespace zovu::engine {

/// A window that has not been opened yet.
class ShutWindow : public View {
    Q_OBJECT
    ZOVU_PROPERTY(QString, Title)

public:
    ShutWindow() : View(UiLayer::Window) {}
};

namespace {

class ViewTest : public UiTest {
protected:
    ViewTest() {
        QQuickWindow& window = GameWindow::Instance().Native();
        window.show();
        // The window must be on screen before the tests draw into it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    static ShutWindow& CreateShut() {
        SceneObject& object = SceneObject::Create("Shut");
        // Deactivated before the view is added, so that it does not open on creation.
        object.SetActive(false);
        return object.Add<ShutWindow>();
    }

    static QQuickItem* FrameInLayer() {
        for (QQuickItem* item : GameWindow::Instance().Layer(UiLayer::Window).childItems()) {
            if (item->objectName() == "ShutWindow") return item;
        }
        // Null means that the frame is not there, be it not made yet or already gone.
        return nullptr;
    }

    /// Frames of an idle window, which leave time to spare.
    void IdleFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Step();
            GameWindow::Instance().Draw();
        }
    }
};

TEST_F(ViewTest, AWindowIsBuiltHiddenInIdleFramesAndShowsWhatItHoldsWhenItOpens) {
    ShutWindow& window = CreateShut();
    window.SetTitle("First");
    // Gives the build plenty of frames to finish; how many it takes depends on the machine.
    IdleFrames(120);
    const QQuickItem* frame = FrameInLayer();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isVisible());
    // The frame already has its content although it is invisible, so the work was done ahead of
    // opening.
    ASSERT_EQ(frame->childItems().size(), 1);
    EXPECT_FALSE(IsShown("title"));

    window.SetTitle("Second");
    window.SetShown(true);
    Step();
    // The title changed while the window was hidden, and it must be up to date on the first frame
    // shown.
    EXPECT_EQ(TextOf("ShutWindow/title"), "Second");
    EXPECT_TRUE(IsShown("cell-299"));
    // Opening uses the frame that was prepared and does not build a second one.
    EXPECT_EQ(FrameInLayer(), frame);
}

TEST_F(ViewTest, AWindowThatOpensWhileItIsBeingBuiltIsFinishedInThatFrame) {
    ShutWindow& window = CreateShut();
    // A hidden item of the test's own takes the place of the frame, so the build can be started
    // and watched directly.
    QQuickItem parent(&GameWindow::Instance().Layer(UiLayer::Window));
    parent.setVisible(false);
    QmlLibrary& qml = GameWindow::Instance().Qml();
    qml.PrepareWhileHidden(window, parent);
    qml.Prepare(1);
    ASSERT_TRUE(qml.IsPreparing()) << "the file was built within a millisecond, so this shows nothing";

    parent.setVisible(true);
    // Finishes the rest in one go, because a visible window must not appear half built.
    qml.LoadPending();
    EXPECT_FALSE(qml.IsPreparing());
    EXPECT_TRUE(IsShown("cell-299"));
}

TEST_F(ViewTest, AWindowDestroyedWhileItIsBeingBuiltLeavesNothingBehind) {
    ShutWindow& window = CreateShut();
    QmlLibrary& qml = GameWindow::Instance().Qml();
    // Steps until a build has begun, with a limit of 60 frames so that a failure cannot loop
    // forever.
    for (int frame = 0; frame < 60 && !qml.IsPreparing(); ++frame) {
        Step();
        View::PrepareUnseen();
    }
    ASSERT_NE(FrameInLayer(), nullptr);
    qml.Prepare(1);
    ASSERT_TRUE(qml.IsPreparing()) << "the file was built within a millisecond, so this shows nothing";

    // Destroys the window in the middle of the build; both the frame and the unfinished work must
    // be gone a few frames later.
    window.Object().Destroy();
    IdleFrames(3);
    EXPECT_EQ(FrameInLayer(), nullptr);
    EXPECT_FALSE(qml.IsPreparing());
}

}  // namespace
}  // namespace zovu::engine

#include "ViewTest.moc"
