#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/core/Application.h"

class QKeyEvent;
class QMouseEvent;
class QQuickItem;
class QQuickWindow;
class QTouchEvent;

namespace zovu::engine {

enum class InputAxis {
    /// -1, 0 or 1, from A and D or the arrows.
    Horizontal,
    /// -1, 0 or 1, from S and W or the arrows.
    Vertical,
    /// A tenth of this frame's mouse movement in pixels; right and up are positive.
    MouseX,
    MouseY,
    /// 0.1 for each notch turned away from the player in this frame.
    MouseScrollWheel,
};

struct Touch {
    int Id = 0;
    /// In layout units, with y pointing down.
    QPointF Position;
    /// The movement in this frame.
    QPointF Delta;
    /// A quick tap both begins and ends in one frame.
    bool Began = false;
    bool Ended = false;
};

/// The keyboard, the mouse and the touch screen as they are in this frame, whatever the interface made of them.
/// Controls on the screen use a `TouchArea` instead.
class DeviceInput : public QObject, public Singleton<DeviceInput> {
public:
    DeviceInput();

    /// Listens to the window; positions are given in the root's coordinates.
    void Attach(QQuickWindow& window, QQuickItem& root);

    /// Escape goes to this first; when it returns true, the key was used and the game does not see it.
    void SetEscapeHandler(std::function<bool()> handler) { escapeHandler_ = std::move(handler); }

    /// Letters are named by their place on a US keyboard, whatever the layout. While a text field has the keyboard,
    /// only Escape gets through.
    bool IsKeyHeld(Qt::Key key) const { return heldKeys_.contains(key); }
    bool WasKeyPressed(Qt::Key key) const { return frame_.PressedKeys.contains(key); }
    bool WasKeyReleased(Qt::Key key) const { return frame_.ReleasedKeys.contains(key); }

    bool IsMouseButtonHeld(Qt::MouseButton button) const { return heldButtons_.testFlag(button); }
    bool WasMouseButtonPressed(Qt::MouseButton button) const { return frame_.PressedButtons.testFlag(button); }
    float Axis(InputAxis axis) const;

    /// Oldest first. The left button of a free mouse is one more finger.
    const std::vector<Touch>& Touches() const { return touches_; }

    /// Whether the last press came from a touch screen rather than from a mouse or key.
    bool IsUsingTouch() const { return usingTouch_; }

    /// Asks for the cursor to be hidden and held in the window, where it presses nothing on the screen.
    void SetCursorLocked(bool locked);
    bool IsCursorLocked() const { return cursorLocked_; }

    /// Whether it really is held: not while Alt is down, the window is inactive, the player uses a touch screen or
    /// something covers the game.
    bool IsCursorCaptured() const { return cursorCaptured_; }

    /// Counts the windows, dialogs and full-screen overlays on screen: while there is any, the cursor is free to press
    /// their buttons, whatever the lock says. Every cover that is added must be removed exactly once.
    void AddCover();
    void RemoveCover();
    /// Whether any window, dialog or full-screen overlay is on screen.
    bool IsCovered() const { return covers_ > 0; }

private:
    struct FrameEvents {
        QSet<int> PressedKeys;
        QSet<int> ReleasedKeys;
        Qt::MouseButtons PressedButtons;
        QPointF MouseMovement;
        double WheelNotches = 0;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnKey(const QKeyEvent& event);
    bool OnMouse(const QMouseEvent& event);
    void OnTouch(const QTouchEvent& event);
    void TrackFinger(int id, QPointF windowPosition, bool began, bool ended);
    void ReleaseEverything();
    void UpdateCapture();
    void TrackMouse(QPointF globalPosition);
    void PollCapturedCursor();
    void EndFrame();

    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> root_;
    FrameEvents frame_;
    QSet<int> heldKeys_;
    Qt::MouseButtons heldButtons_;
    std::optional<QPointF> mousePosition_;
    std::vector<Touch> touches_;
    bool usingTouch_ = false;
    bool cursorLocked_ = false;
    bool cursorCaptured_ = false;
    int covers_ = 0;
    std::function<bool()> escapeHandler_;
};

}  // namespace zovu::engine
