#pragma once

#include <QPointF>
#include <QRectF>
#include <QVariant>
#include <map>
#include <vector>

#include "tests/support/ApplicationTest.h"

class QQuickItem;

namespace zovu::engine {

/// An application whose real QML is worked by touches, as a player would. Items are named by `objectName`, or by a
/// path such as "SettingsView/closeButton": the item around a view's file has the view's class name. Positions are in
/// layout units. Asking for an item that is not on screen ends the test, and every QML warning fails it.
class UiTest : public ApplicationTest {
protected:
    using ApplicationTest::ApplicationTest;

    bool IsShown(const QString& name);
    /// Shown, and its centre not scrolled out of any list or area that it lies in.
    bool IsInSight(const QString& name);
    bool IsEnabled(const QString& name) { return PropertyOf(name, "enabled").toBool(); }
    QQuickItem& Item(const QString& name);
    QVariant PropertyOf(const QString& name, const char* property);
    QPointF CenterOf(const QString& name);

    /// Where on the screen, in layout units, every item of this object name is that shows at half its opacity or more.
    std::vector<QRectF> AreasShown(const QString& name);

    /// What the item and everything in it reads, with a space between labels.
    QString TextOf(const QString& name);

    /// Touches the item's centre and runs a frame. Whatever covers the item gets the touch instead.
    void Tap(const QString& name);
    void TapAt(QPointF position);

    /// Each of these runs one frame.
    void PressFinger(int finger, QPointF position);
    void MoveFinger(int finger, QPointF position);
    void LiftFinger(int finger);
    void HoldKey(Qt::Key key);
    void ReleaseKey(Qt::Key key);

    void Drag(QPointF from, QPointF to);
    void PressKey(Qt::Key key);

    /// Taps a text field and replaces what it holds.
    void Type(const QString& name, const QString& text);

    void ResizeWindow(QSize pixels);

    /// Lets windows finish popping in, then draws the screen in every language. Under `scripts/screenshots` that
    /// writes "<name>-<language>-<size>.png" for every size too.
    void Screenshot(const QString& name);

private:
    enum class FingerChange { Press, Move, Lift };

    QQuickItem* Find(const QString& name);
    void SendTouch(int finger, FingerChange change);
    void SaveScreenshots(const QString& pathStart);

    std::map<int, QPointF> fingers_;
};

}  // namespace zovu::engine
