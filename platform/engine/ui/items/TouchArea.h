#pragma once

#include <QQuickItem>
#include <optional>

namespace zovu::engine {

/// Follows one finger, or the mouse, from press to release, and keeps it from whatever lies beneath. Other fingers
/// stay free for other areas, so a stick, a look area and a button work at once.
class TouchArea : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool hovered MEMBER hovered_ NOTIFY hoveredChanged)
    /// Where the finger is or last was, in the area's coordinates.
    Q_PROPERTY(QPointF finger MEMBER finger_ NOTIFY fingerChanged)
    /// Keeps the finger when a list around the area would take it to scroll.
    Q_PROPERTY(bool keepsFinger READ keepTouchGrab WRITE SetKeepsFinger)
    /// Also keeps the mouse wheel from what lies beneath.
    Q_PROPERTY(bool blocksWheel MEMBER blocksWheel_)

public:
    explicit TouchArea(QQuickItem* parent = nullptr);

    bool IsPressed() const { return fingerId_.has_value(); }
    void SetKeepsFinger(bool keeps);

signals:
    void pressedChanged();
    void hoveredChanged();
    void fingerChanged();
    void began();
    void dragged(double dx, double dy);
    /// The finger was lifted, or taken away by a list or by hiding the area.
    void ended();
    /// The finger was lifted inside the area.
    void tapped();

private:
    void touchEvent(QTouchEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    void Begin(int id, QPointF position);
    void Move(int id, QPointF position);
    void Lift(int id, QPointF position);
    void End();
    void SetHovered(bool hovered);

    std::optional<int> fingerId_;
    QPointF finger_;
    bool hovered_ = false;
    bool blocksWheel_ = false;
};

}  // namespace zovu::engine
