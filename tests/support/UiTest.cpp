/*
 * Drives the QML scene through its window and reads back what it shows. Single items are looked up
 * through `Find`, which loads pending QML and settles the layout before searching, while
 * `AreasShown` walks the tree itself. Touches are kept in layout units in `fingers_`, the record
 * of fingers now down, and `SendTouch` turns the whole record into one event in window pixels.
 * Input methods step the application after sending.
 */
#include "tests/support/UiTest.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>
#include <stdexcept>

#include "platform/engine/text/Localization.h"
#include "platform/engine/ui/GameWindow.h"
#include "platform/engine/ui/QmlLibrary.h"
#include "tests/support/ScreenText.h"

namespace zovu::engine {
namespace {

constexpr QSize kScreenshotSizes[] = {{1280, 720}, {1024, 768}, {2400, 1080}};
constexpr double kSettleSeconds = 0.8;
constexpr int kDragSteps = 8;

// Shows the window on first use and waits until it is exposed; while it stays visible, later calls
// return it at once.
QQuickWindow& ShownWindow() {
    QQuickWindow& window = GameWindow::Instance().Native();
    if (!window.isVisible()) {
        window.show();
        window.requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    return window;
}

// An unset or empty variable wants every value.
bool IsWanted(const char* variable, const QString& value) {
    return qEnvironmentVariableIsEmpty(variable) || qEnvironmentVariable(variable) == value;
}

}  // namespace

bool UiTest::IsShown(const QString& name) {
    return Find(name) != nullptr;
}

bool UiTest::IsInSight(const QString& name) {
    const QQuickItem* item = Find(name);
    if (!item) return false;
    // The centre alone counts: an item 100 wide at the edge of a clipping list is in sight with 60
    // showing, and not with 40.
    const QPointF centre = item->mapToScene({item->width() / 2, item->height() / 2});
    for (const QQuickItem* part = item->parentItem(); part; part = part->parentItem()) {
        if (part->clip() && !part->contains(part->mapFromScene(centre))) return false;
    }
    return item->window()->contentItem()->contains(centre);
}

QQuickItem& UiTest::Item(const QString& name) {
    if (QQuickItem* item = Find(name)) return *item;
    throw std::runtime_error("Nothing on screen is named " + name.toStdString());
}

QVariant UiTest::PropertyOf(const QString& name, const char* property) {
    return Item(name).property(property);
}

QPointF UiTest::CenterOf(const QString& name) {
    ShownWindow();
    GameWindow::Instance().Draw();
    return GameWindow::Instance().AreaOf(&Item(name)).center();
}

QString UiTest::TextOf(const QString& name) {
    return TextIn(Item(name));
}

void UiTest::Tap(const QString& name) {
    const QPointF center = CenterOf(name);
    // A failed assertion returns from `Tap` only, with no touch sent; the calling test goes on.
    ASSERT_TRUE(QRectF({}, GameWindow::Instance().Size()).contains(center)) << qPrintable(name) << " is off screen";
    TapAt(center);
}

// Takes an id above the highest one held, so fingers 0 and 2 stay down while the tap uses 3.
void UiTest::TapAt(QPointF position) {
    // Both ends of the touch come within one frame, since the item may be moving.
    const int finger = fingers_.empty() ? 0 : fingers_.rbegin()->first + 1;
    fingers_[finger] = position;
    SendTouch(finger, FingerChange::Press);
    LiftFinger(finger);
}

void UiTest::PressFinger(int finger, QPointF position) {
    fingers_[finger] = position;
    SendTouch(finger, FingerChange::Press);
    Step();
}

void UiTest::MoveFinger(int finger, QPointF position) {
    fingers_.at(finger) = position;
    SendTouch(finger, FingerChange::Move);
    Step();
}

void UiTest::LiftFinger(int finger) {
    // Sent before the erase, since the release is built from the finger's entry in `fingers_`.
    SendTouch(finger, FingerChange::Lift);
    fingers_.erase(finger);
    Step();
}

void UiTest::HoldKey(Qt::Key key) {
    QTest::keyPress(&ShownWindow(), key);
    Step();
}

void UiTest::ReleaseKey(Qt::Key key) {
    QTest::keyRelease(&ShownWindow(), key);
    Step();
}

// Moves in eight equal steps, one frame each: from x 0 to 80 the finger passes 10, 20 and so on,
// and lifts exactly at 80. It uses finger 0, which must not be held already.
void UiTest::Drag(QPointF from, QPointF to) {
    PressFinger(0, from);
    for (int step = 1; step <= kDragSteps; ++step) MoveFinger(0, from + (to - from) * step / kDragSteps);
    LiftFinger(0);
}

void UiTest::PressKey(Qt::Key key) {
    HoldKey(key);
    ReleaseKey(key);
}

void UiTest::Type(const QString& name, const QString& text) {
    Tap(name);
    ReplaceText(ShownWindow(), text);
    Step();
}

void UiTest::ResizeWindow(QSize pixels) {
    QQuickWindow& window = ShownWindow();
    window.resize(pixels);
    // The content item takes the new size only as window events are handled, so this waits for it
    // before stepping.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.contentItem()->size() == pixels; }));
    Step();
}

void UiTest::Screenshot(const QString& name) {
    ShownWindow();
    Advance(kSettleSeconds);

    const QString folder = qEnvironmentVariable("ZOVU_SCREENSHOTS");
    Localization& localization = Localization::Instance();
    const QString original = localization.Current().Code;
    for (const Language& language : localization.Languages()) {
        if (!IsWanted("ZOVU_SCREENSHOT_LANGUAGE", language.Code)) continue;
        localization.SetLanguage(language.Code);
        // Draws even when no folder is set, so each wanted language is still rendered and its QML
        // warnings can fail the test.
        GameWindow::Instance().Draw();
        if (!folder.isEmpty()) SaveScreenshots(QDir(folder).filePath(name + "-" + language.Code));
    }
    localization.SetLanguage(original);
}

std::vector<QRectF> UiTest::AreasShown(const QString& name) {
    std::vector<QRectF> areas;
    const std::function<void(QQuickItem&, double)> visit = [&](QQuickItem& item, double opacity) {
        if (!item.isVisible()) return;
        // Opacity multiplies down the tree: 0.8 on a parent and 0.6 on the item make 0.48, which
        // is left out.
        opacity *= item.opacity();
        if (item.objectName() == name && opacity >= 0.5) areas.push_back(GameWindow::Instance().AreaOf(&item));
        for (QQuickItem* child : item.childItems()) visit(*child, opacity);
    };
    visit(*ShownWindow().contentItem(), 1);
    return areas;
}

QQuickItem* UiTest::Find(const QString& name) {
    GameWindow& window = GameWindow::Instance();
    window.Qml().LoadPending();
    window.SettleLayout(ShownWindow().contentItem());
    return window.FindItem(name);
}

void UiTest::SendTouch(int finger, FingerChange change) {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    QQuickWindow& window = ShownWindow();
    // A window 1280 wide over a layout 640 wide gives 2, so layout point (100, 50) becomes pixel
    // (200, 100).
    const double scale = window.width() / GameWindow::Instance().Size().width();
    QTest::QTouchEventSequence event = QTest::touchEvent(&window, screen);
    // Every finger down is part of the event; those that did not change are sent as moves to where
    // they already are. The event is delivered when `event` goes out of scope.
    for (const auto& [id, position] : fingers_) {
        const QPoint pixel = (position * scale).toPoint();
        if (id != finger || change == FingerChange::Move) {
            event.move(id, pixel);
        } else if (change == FingerChange::Press) {
            event.press(id, pixel);
        } else {
            event.release(id, pixel);
        }
    }
}

void UiTest::SaveScreenshots(const QString& pathStart) {
    QQuickWindow& window = ShownWindow();
    const QSize original = window.size();
    for (const QSize size : kScreenshotSizes) {
        const QString sizeName = QString("%1x%2").arg(size.width()).arg(size.height());
        if (!IsWanted("ZOVU_SCREENSHOT_SIZE", sizeName)) continue;
        ResizeWindow(size);
        GameWindow::Instance().Draw();
        EXPECT_TRUE(window.grabWindow().save(pathStart + "-" + sizeName + ".png"));
    }
    // Goes back to the first size, so the next language starts from the same window.
    ResizeWindow(original);
}

}  // namespace zovu::engine
