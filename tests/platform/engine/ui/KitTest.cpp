/*
 * Drives a view that holds the controls of the kit through touches, keys and the wheel, and checks
 * both what the controls show and what the view is told. Controls send requests as signals or
 * property changes, and the view's properties decide what is displayed. The fixture makes one
 * KitView for each test, counts its purchases and answers an edited name with the same name in
 * capitals. Several tests add a second view to settle which one is on top.
 */
#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QWheelEvent>

#include <QVector2D>

#include "platform/engine/text/Localization.h"
#include "platform/engine/ui/GameWindow.h"
#include "platform/engine/ui/input/DeviceInput.h"
#include "tests/platform/engine/ui/KitView.h"
#include "tests/support/UiTest.h"

namespace zovu::engine {
namespace {

class KitTest : public UiTest {
protected:
    KitTest() {
        // Answers an edit as a game might, by changing the text. The field must then show the
        // view's version and not what was typed.
        QObject::connect(&view_, &KitView::OnNameEdited,
                         [this](const QString& name) { view_.SetName(name.toUpper()); });
    }

    void SetCards(int count) {
        std::vector<KitCell> cells;
        for (int i = 0; i < count; ++i) cells.push_back({.Title = Term::Literal(QString("Card %1").arg(i))});
        // Replaces the whole list at once; the titles are literal, so they do not depend on the
        // language.
        view_.Cards().Assign(cells);
    }

    KitView& view_ = SceneObject::Create("Kit").Add<KitView>();
    // Declared after view_, which it needs when it is made. It connects before any handler of a
    // test and so counts a click first.
    QSignalSpy bought_{&view_, &KitView::OnBuyClicked};
};

TEST_F(KitTest, AViewIsOnScreenWhileItIsActiveAndMayDieInItsOwnHandler) {
    view_.SetShown(false);
    EXPECT_FALSE(IsShown("KitView"));
    view_.SetShown(true);
    view_.SetAlpha(0.5f);
    EXPECT_EQ(Item("KitView").opacity(), 0.5);

    SetCards(3);
    // The view is destroyed while its own signal is still being delivered; the touch must end
    // without using the dead view.
    QObject::connect(&view_, &KitView::OnBuyClicked, [this] { view_.Object().Destroy(); });
    Tap("buyButton");
    EXPECT_EQ(bought_.count(), 1);
    EXPECT_THAT(GameWindow::Instance().Layer(UiLayer::Screen).childItems(), testing::IsEmpty());
}

TEST_F(KitTest, TheViewShownLastTakesTheTouch) {
    KitView& other = SceneObject::Create("Other").Add<KitView>();
    const QSignalSpy otherBought(&other, &KitView::OnBuyClicked);
    Tap("buyButton");
    // The other view was made last and took the first tap. Hiding and showing this one brings it
    // to the front, so the next two taps are its own.
    view_.SetShown(false);
    view_.SetShown(true);
    Tap("buyButton");
    Tap("buyButton");
    EXPECT_EQ(otherBought.count(), 1);
    EXPECT_EQ(bought_.count(), 2);
}

TEST_F(KitTest, AButtonIgnoresTouchesWhenDisabledCoveredOrLeft) {
    view_.SetCanBuy(false);
    Tap("buyButton");
    view_.SetCanBuy(true);
    // The press begins on the button but is released far from it, which must not count as a click.
    Drag(CenterOf("buyButton"), {700, 5});
    // The button is enabled again, but the dialog lies over it and takes the tap.
    view_.SetDialogOpen(true);
    Tap("buyButton");
    EXPECT_EQ(bought_.count(), 0);

    Tap("cancelButton");
    Tap("buyButton");
    EXPECT_EQ(bought_.count(), 1);
}

TEST_F(KitTest, StickLookAreaAndButtonWorkAtOnceAtAnyWindowSize) {
    ResizeWindow({640, 480});
    // The layout keeps at least 1280 units of width, so a window of half that width has everything
    // drawn at half size and gains height: 480 pixels become 960 units.
    EXPECT_EQ(GameWindow::Instance().Size(), QSizeF(1280, 960));
    const QSignalSpy looked(&view_, &KitView::OnLooked);
    const QPointF stick = CenterOf("stick");

    PressFinger(0, stick);
    PressFinger(1, {1000, 300});
    // 400 units is far beyond the stick's rim, so its value stops at length 1. Up is positive for
    // the stick although the screen's y grows downwards.
    MoveFinger(0, stick + QPointF(0, -400));
    MoveFinger(1, {1040, 300});
    // This tap comes while both fingers are still down, so neither may block the button.
    Tap("buyButton");

    EXPECT_EQ(PropertyOf("stick", "value").value<QVector2D>(), QVector2D(0, 1));
    ASSERT_EQ(looked.count(), 1);
    // Finger 1 went from 1000 to 1040, so the view hears of 40 units, in one signal.
    EXPECT_EQ(looked[0][0], 40);
    EXPECT_EQ(bought_.count(), 1);

    // A stick that is hidden under the finger must not keep the character running.
    view_.SetShown(false);
    view_.SetShown(true);
    EXPECT_TRUE(PropertyOf("stick", "value").value<QVector2D>().isNull());
    LiftFinger(0);
    LiftFinger(1);
}

TEST_F(KitTest, ControlsShowWhatTheViewMakesOfTheirRequests) {
    Tap("toggle");
    EXPECT_TRUE(PropertyOf("toggle", "checked").toBool());

    // Ends far to the right of the slider, whose value must stop at 1.
    Drag(CenterOf("slider"), {1200, 0});
    EXPECT_EQ(view_.Level(), 1);

    Tap("dropdown");
    Tap("option1");
    EXPECT_EQ(TextOf("dropdown"), "Back");
    EXPECT_FALSE(IsShown("option1"));

    Type("nameField", "ёжик");
    // The typed text went out through OnNameEdited and came back in capitals.
    EXPECT_EQ(TextOf("nameField"), "ЁЖИК");
    HoldKey(Qt::Key_W);
    // The field still has the keyboard, so W is a letter there and no movement.
    EXPECT_EQ(DeviceInput::Instance().Axis(InputAxis::Vertical), 0) << "typing must not walk";
}

TEST_F(KitTest, CellsKeepTheirDelegatesAndADragScrollsWithoutClicking) {
    const QSignalSpy clicked(&view_, &KitView::OnCardClicked);
    SetCards(2);
    // Remembers the address of the item. If it is the same after the list grows and the cell is
    // edited, the item was kept and not built anew.
    const QQuickItem* second = &Item("card1");
    SetCards(12);
    view_.Cards().Edit(1, [](KitCell& cell) { cell.Title = Term("Common.Back"); });
    EXPECT_EQ(&Item("card1"), second);
    EXPECT_EQ(TextOf("card1"), "Back");

    Tap("card1");
    // Starts on one card and ends on another, so the list scrolls; the count of clicks must stay
    // at the one from the tap.
    Drag(CenterOf("card2"), CenterOf("card0"));
    EXPECT_GT(PropertyOf("cards", "contentX").toDouble(), 50);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0], 1);

    // Both changes come without a frame between them, so the list must cope with a removal that is
    // overtaken by a clear.
    view_.Cards().RemoveAt(0);
    view_.Cards().Clear();
    EXPECT_FALSE(IsShown("card0"));
}

TEST_F(KitTest, ScrollingToAnElementStopsAtTheEndOfTheContent) {
    struct Case {
        int Sections;
        const char* Target;
        double Offset;
    };
    // section3 can be brought to the start at 300. section12 lies too close to the end, so
    // scrolling stops at 900, and three sections fit entirely, which leaves the offset at 0.
    for (const Case& each : {Case{13, "section3", 300}, Case{13, "section12", 900}, Case{3, "section2", 0}}) {
        SetCards(each.Sections);
        QMetaObject::invokeMethod(&Item("area"), "scrollTo", Q_ARG(QQuickItem*, &Item(each.Target)));
        EXPECT_EQ(PropertyOf("area", "contentX"), each.Offset) << each.Target;
    }
}

TEST_F(KitTest, TheMouseWheelScrollsASidewaysAreaWithinItsContent) {
    SetCards(13);
    const auto turn = [this](int notches) {
        QQuickItem& area = Item("area");
        const QPointF centre = area.mapToScene({area.width() / 2, area.height() / 2});
        // Qt counts 120 for one notch. The sign is turned so that a positive number of notches
        // moves contentX up.
        QWheelEvent wheel(centre, area.window()->mapToGlobal(centre), {}, {0, -120 * notches}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(area.window(), &wheel);
        Step();
        return PropertyOf("area", "contentX").toDouble();
    };
    // A notch away from the player goes right; the content ends 900 units on.
    EXPECT_EQ(turn(1), 160);
    // Ten notches would add 1600 to the 160 already there, but the content ends at 900. Two
    // notches back then take off 320.
    EXPECT_EQ(turn(10), 900);
    EXPECT_EQ(turn(-2), 580);
    EXPECT_EQ(turn(-10), 0);
}

TEST_F(KitTest, TermsFollowTheLanguageAndForeignTextIsNeverMarkup) {
    const QString hostile = "<size=400%>😈{NAME}&lt;" + QString(5000, u'W');
    view_.SetName(hostile);
    view_.SetMessage(Term::Rich("<b>{NAME}</b> {VERB}").With("NAME", "<#f00>").With("VERB", Term("Common.Back")));
    // Compares only the first 40 characters, so the label is free to shorten the rest. They
    // include a tag, a parameter and an entity, all of which must appear as typed.
    EXPECT_TRUE(TextOf("name").startsWith(hostile.left(40)));
    EXPECT_EQ(TextOf("message"), "<#f00> Back");

    const double english = Item("buyButton").width();
    Localization::Instance().SetLanguage("ru");
    // The nested term is translated again along with the message, without a new call to
    // SetMessage.
    EXPECT_EQ(TextOf("message"), "<#f00> Назад");
    EXPECT_GT(Item("buyButton").width(), english);
    // Draws a frame, so that the very long name is really rendered as well.
    GameWindow::Instance().Draw();
}

TEST_F(KitTest, EscapeClosesTheTopmostWindowAndOnlyThenReachesTheGame) {
    KitView& other = SceneObject::Create("Other").Add<KitView>();
    // Presses Escape, asks whether the game sees it as held, and releases it, so that each call is
    // a fresh press.
    const auto escapeReached = [this] {
        HoldKey(Qt::Key_Escape);
        const bool reached = DeviceInput::Instance().IsKeyHeld(Qt::Key_Escape);
        ReleaseKey(Qt::Key_Escape);
        return reached;
    };
    // The other view was shown last, so its window is on top of this view's window and dialog.
    view_.SetWindowOpen(true);
    view_.SetDialogOpen(true);
    other.SetWindowOpen(true);
    Step();
    // One press closes one thing: the other view's window goes, while this view's dialog and
    // window stay open.
    EXPECT_FALSE(escapeReached());
    EXPECT_FALSE(other.WindowOpen());
    EXPECT_TRUE(view_.DialogOpen());
    // Within a view, the dialog is drawn over the window; its Escape is its cancel button.
    EXPECT_FALSE(escapeReached());
    EXPECT_FALSE(view_.DialogOpen());
    EXPECT_TRUE(view_.WindowOpen());
    EXPECT_FALSE(escapeReached());
    EXPECT_FALSE(view_.WindowOpen());
    // Nothing is left to close, so the key now passes through.
    EXPECT_TRUE(escapeReached());

    // A window without a close button, and a message with one button, keep theirs and let the game have the key.
    view_.SetWindowOpen(true);
    Step();
    Item("KitView/kitWindow").setProperty("closable", false);
    EXPECT_TRUE(escapeReached());
    EXPECT_TRUE(view_.WindowOpen());
}

TEST_F(KitTest, AnimationsRunOnTheApplicationsClock) {
    QQuickItem& spinner = Item("spinner");
    // Lets a few frames pass, so that the animation is running before its angle is taken.
    Step(3);
    const double before = spinner.rotation();
    Advance(0.25);
    // A quarter of a second turns the spinner by 90 degrees, one full turn a second. The tolerance
    // leaves room for rounding to frames.
    EXPECT_NEAR(spinner.rotation() - before, 90, 0.5);
}

// Fills the view with difficult content and takes two pictures of it. Nothing but Screenshot
// judges the result.
TEST_F(KitTest, Looks) {
    SetCards(6);
    view_.Cards().Edit(1, [](KitCell& cell) { cell.Selected = true; });
    // A name is shown as it is, so the tag in it belongs in the picture as text, while the message
    // below is real markup.
    view_.SetName("Ёжик <b> 😀 ∞ ₽");
    view_.SetMessage(Term::Rich("<size=130%><#8f5>x2</color></size> <sprite name=gem>150 and <b>more</b>"));
    Screenshot("kit");
    view_.SetDialogOpen(true);
    Screenshot("kit-dialog");
}

}  // namespace
}  // namespace zovu::engine

#include "moc_KitView.cpp"
