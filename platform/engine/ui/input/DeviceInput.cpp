/*
 * Collects the window's events into input state that lasts for one frame, together with the keys,
 * buttons and touches that are held across frames. `eventFilter` passes each kind of event to its
 * handler, and the left mouse button is tracked as one more finger beside the real touches. A free
 * cursor is followed through its events, a captured one by polling at the start of a frame.
 * `UpdateCapture` decides between the two, and `EndFrame` clears what belonged to the frame.
 * `Attach` has to come before any events can arrive.
 */
#include "platform/engine/ui/input/DeviceInput.h"

#include <QCursor>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <string_view>

namespace zovu::engine {
namespace {

constexpr int kMouseFinger = -1;
constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;

/// The three rows of letters, from the first one's scan code on. Other keys lie where the dots are.
constexpr quint32 kFirstLetterScanCode = 24;
constexpr std::string_view kLetterPlaces = "QWERTYUIOP....ASDFGHJKL.....ZXCVBNM";

int KeyOf(const QKeyEvent& event) {
    // Scan code 38 gives place 14, the letter A, whatever the keyboard layout; 34 gives a dot, so
    // the event's own key counts. A code below 24 wraps round to a huge unsigned number and fails
    // the range check.
    const quint32 place = event.nativeScanCode() - kFirstLetterScanCode;
    return place < kLetterPlaces.size() && kLetterPlaces[place] != '.' ? kLetterPlaces[place] : event.key();
}

}  // namespace

DeviceInput::DeviceInput() {
    connect(&App(), &Application::FrameStarted, this, &DeviceInput::PollCapturedCursor);
    connect(&App(), &Application::FrameEnded, this, &DeviceInput::EndFrame);
}

void DeviceInput::Attach(QQuickWindow& window, QQuickItem& root) {
    window_ = &window;
    root_ = &root;
    window.installEventFilter(this);
}

float DeviceInput::Axis(InputAxis axis) const {
    // A letter and its arrow together still count as 1, and opposite directions cancel: D with A
    // gives 1 - 1 = 0.
    const auto held = [this](Qt::Key letter, Qt::Key arrow) {
        return IsKeyHeld(letter) || IsKeyHeld(arrow) ? 1.f : 0.f;
    };
    switch (axis) {
        case InputAxis::Horizontal: return held(Qt::Key_D, Qt::Key_Right) - held(Qt::Key_A, Qt::Key_Left);
        case InputAxis::Vertical: return held(Qt::Key_W, Qt::Key_Up) - held(Qt::Key_S, Qt::Key_Down);
        case InputAxis::MouseX: return static_cast<float>(frame_.MouseMovement.x()) * kAxisPerPixel;
        // Window coordinates grow downwards, so the sign is turned: 20 pixels up is a movement of
        // -20 and gives 2.
        case InputAxis::MouseY: return static_cast<float>(-frame_.MouseMovement.y()) * kAxisPerPixel;
        case InputAxis::MouseScrollWheel: return static_cast<float>(frame_.WheelNotches) * kAxisPerNotch;
    }
    return 0;
}

void DeviceInput::SetCursorLocked(bool locked) {
    cursorLocked_ = locked;
    UpdateCapture();
}

void DeviceInput::AddCover() {
    // Covers are counted, so the cursor stays free until the last of several has gone.
    ++covers_;
    UpdateCapture();
}

void DeviceInput::RemoveCover() {
    covers_ = std::max(covers_ - 1, 0);
    UpdateCapture();
}

bool DeviceInput::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: OnKey(static_cast<QKeyEvent&>(*event)); return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: return OnMouse(static_cast<QMouseEvent&>(*event));
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: OnTouch(static_cast<QTouchEvent&>(*event)); return false;
        case QEvent::Wheel:
            // A notch is 120 units, and dividing by a double keeps the parts of one: a touchpad's
            // 60 adds 0.5.
            frame_.WheelNotches +=
                static_cast<QWheelEvent&>(*event).angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
            return cursorCaptured_;
        case QEvent::MouseButtonDblClick: return cursorCaptured_;
        // Without the focus the window would miss the releases, and keys would seem held for good.
        case QEvent::FocusOut: ReleaseEverything(); return false;
        default: return false;
    }
}

void DeviceInput::OnKey(const QKeyEvent& event) {
    if (event.isAutoRepeat()) return;
    const int key = KeyOf(event);
    const QQuickItem* focus = window_->activeFocusItem();
    const bool typing = focus && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
    if (event.type() == QEvent::KeyRelease) {
        // Releases are handled even while typing, so a key that was down before a text field took
        // the focus does not stick. A key whose press was not recorded reports no release.
        if (heldKeys_.remove(key)) frame_.ReleasedKeys.insert(key);
    } else if (key == Qt::Key_Escape && escapeHandler_ && escapeHandler_()) {
        usingTouch_ = false;
    } else if (!typing || key == Qt::Key_Escape) {
        usingTouch_ = false;
        heldKeys_.insert(key);
        frame_.PressedKeys.insert(key);
    }
    // Alt may have gone down or up, which frees or captures the cursor.
    UpdateCapture();
}

bool DeviceInput::OnMouse(const QMouseEvent& event) {
    // Mouse events that come from a touch screen would track the same finger twice, as `OnTouch`
    // already follows it.
    if (event.device()->type() == QInputDevice::DeviceType::TouchScreen) return false;
    const bool pressed = event.type() == QEvent::MouseButtonPress;
    const bool released = event.type() == QEvent::MouseButtonRelease;
    heldButtons_ = event.buttons();
    if (pressed) {
        frame_.PressedButtons |= event.button();
        usingTouch_ = false;
    }

    if (!cursorCaptured_) TrackMouse(event.globalPosition());

    // A release always gets through, since its press may have come before the capture.
    const bool left = event.button() == Qt::LeftButton;
    TrackFinger(kMouseFinger, event.position(), pressed && left && !cursorCaptured_, released && left);
    return cursorCaptured_ && !released;
}

void DeviceInput::OnTouch(const QTouchEvent& event) {
    usingTouch_ = true;
    if (event.type() == QEvent::TouchCancel) {
        // Every touch ends, whichever points the event carries; `TrackFinger` then skips them as
        // ended.
        for (Touch& touch : touches_) touch.Ended = true;
    }
    for (const QEventPoint& point : event.points()) {
        TrackFinger(point.id(), point.scenePosition(), point.state() == QEventPoint::Pressed,
                    point.state() == QEventPoint::Released);
    }
}

void DeviceInput::TrackFinger(int id, QPointF windowPosition, bool began, bool ended) {
    const QPointF position = root_->mapFromScene(windowPosition);
    // Ended touches stay in the list until the frame ends. Skipping them lets an id that is used
    // again within the frame, such as a second quick click, start a touch of its own.
    const auto touch = std::ranges::find_if(touches_, [id](const Touch& each) { return each.Id == id && !each.Ended; });
    if (touch != touches_.end()) {
        // Movements within a frame add up: from x 10 to 13 and then to 18 gives 3 + 5 = 8.
        touch->Delta += position - std::exchange(touch->Position, position);
        touch->Ended = ended;
    } else if (began) {
        touches_.push_back({.Id = id, .Position = position, .Began = true});
    }
}

void DeviceInput::ReleaseEverything() {
    // The keys are reported as released in this frame, so code that waits for a release still gets
    // it.
    frame_.ReleasedKeys.unite(std::exchange(heldKeys_, {}));
    heldButtons_ = {};
    for (Touch& touch : touches_) touch.Ended = true;
}

void DeviceInput::UpdateCapture() {
    const bool captured =
        cursorLocked_ && covers_ == 0 && window_ && window_->isActive() && !usingTouch_ && !IsKeyHeld(Qt::Key_Alt);
    // The steps below run only on a change, so the movement gathered in a frame is not thrown away
    // by calls that alter nothing.
    if (std::exchange(cursorCaptured_, captured) == captured || !window_) return;
    window_->setCursor(captured ? Qt::BlankCursor : Qt::ArrowCursor);
    window_->setMouseGrabEnabled(captured);
    // What a free cursor did on its way to a button turns nobody's camera.
    mousePosition_.reset();
    frame_.MouseMovement = {};
}

void DeviceInput::TrackMouse(QPointF globalPosition) {
    // The first position after a reset only sets the starting point and adds no movement.
    if (mousePosition_) frame_.MouseMovement += globalPosition - *mousePosition_;
    mousePosition_ = globalPosition;
}

void DeviceInput::PollCapturedCursor() {
    // Events would not do: the system merges the player's movements with those back to the centre.
    if (!cursorCaptured_ || !window_) return;
    TrackMouse(QCursor::pos());
    QCursor::setPos(window_->mapToGlobal(QRect({}, window_->size()).center()));
    // The position is read back after the move to the centre, so the jump itself does not count.
    // From 400, a cursor found at 412 next frame has moved 12.
    mousePosition_ = QCursor::pos();
}

void DeviceInput::EndFrame() {
    // Catches changes that made no call of their own, such as the window losing activity or a
    // mouse press after touch.
    UpdateCapture();
    frame_ = {};
    std::erase_if(touches_, [](const Touch& touch) { return touch.Ended; });
    // A touch that goes on keeps its id and position; its movement and `Began` belonged to the
    // frame that ends.
    for (Touch& touch : touches_) touch = {.Id = touch.Id, .Position = touch.Position};
}

}  // namespace zovu::engine
