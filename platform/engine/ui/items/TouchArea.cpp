/*
 * Turns touch, mouse and ungrab events into one press at a time. The touch and mouse handlers feed
 * Begin, Move, Lift and End, which share fingerId_: it is set from Begin to End, and events with
 * another id are ignored meanwhile. A release inside the area raises pressedChanged, ended and
 * tapped in that order; a press that is cancelled, ungrabbed, hidden or disabled ends without
 * tapped.
 */
#include "platform/engine/ui/items/TouchArea.h"

namespace zovu::engine {
namespace {

constexpr int kMouseId = -1;

}  // namespace

TouchArea::TouchArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void TouchArea::SetKeepsFinger(bool keeps) {
    setKeepTouchGrab(keeps);
    setKeepMouseGrab(keeps);
}

void TouchArea::touchEvent(QTouchEvent* event) {
    if (event->type() == QEvent::TouchCancel) return End();
    for (const QEventPoint& point : event->points()) {
        switch (point.state()) {
            case QEventPoint::Pressed: Begin(point.id(), point.position()); break;
            case QEventPoint::Updated: Move(point.id(), point.position()); break;
            case QEventPoint::Released: Lift(point.id(), point.position()); break;
            default: break;
        }
    }
}

void TouchArea::mousePressEvent(QMouseEvent* event) {
    Begin(kMouseId, event->position());
}

void TouchArea::mouseMoveEvent(QMouseEvent* event) {
    Move(kMouseId, event->position());
}

void TouchArea::mouseReleaseEvent(QMouseEvent* event) {
    Lift(kMouseId, event->position());
}

void TouchArea::mouseUngrabEvent() {
    if (fingerId_ == kMouseId) End();
}

void TouchArea::touchUngrabEvent() {
    // An empty fingerId_ also differs from kMouseId, but End then returns at once.
    if (fingerId_ != kMouseId) End();
}

void TouchArea::hoverEnterEvent(QHoverEvent*) {
    SetHovered(true);
}

void TouchArea::hoverLeaveEvent(QHoverEvent*) {
    SetHovered(false);
}

void TouchArea::wheelEvent(QWheelEvent* event) {
    // Left unaccepted, the wheel event goes on to the items beneath.
    event->setAccepted(blocksWheel_);
}

void TouchArea::itemChange(ItemChange change, const ItemChangeData& data) {
    if ((change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) && !data.boolValue) {
        End();
        SetHovered(false);
    }
    QQuickItem::itemChange(change, data);
}

void TouchArea::Begin(int id, QPointF position) {
    if (fingerId_) return;
    fingerId_ = id;
    finger_ = position;
    emit fingerChanged();
    emit pressedChanged();
    emit began();
}

void TouchArea::Move(int id, QPointF position) {
    if (fingerId_ != id || position == finger_) return;
    // finger_ is updated before the signals, so handlers read the new place: from (10, 10) to (13,
    // 8) drags by 3 and -2.
    const QPointF delta = position - std::exchange(finger_, position);
    emit fingerChanged();
    emit dragged(delta.x(), delta.y());
}

void TouchArea::Lift(int id, QPointF position) {
    if (fingerId_ != id) return;
    End();
    if (contains(position)) emit tapped();
}

void TouchArea::End() {
    if (!fingerId_) return;
    // Cleared before the signals, so handlers see the area as not pressed and a nested End does
    // nothing.
    fingerId_.reset();
    emit pressedChanged();
    emit ended();
}

void TouchArea::SetHovered(bool hovered) {
    if (std::exchange(hovered_, hovered) != hovered) emit hoveredChanged();
}

}  // namespace zovu::engine

#include "moc_TouchArea.cpp"
