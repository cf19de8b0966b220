#pragma once

#include <QImage>
#include <QQuickItem>

namespace zovu::engine {

/// An item that is one picture, painted at the window's resolution and only while it is visible. The pictures share
/// a texture atlas, so hundreds of such items are drawn in a few batches.
class RasterItem : public QQuickItem {
    Q_OBJECT

protected:
    struct Picture {
        QImage Image;
        /// Where it goes, in the item's coordinates.
        QRectF Area;
    };

    explicit RasterItem(QQuickItem* parent);

    virtual Picture Paint(double pixelsPerUnit) = 0;

    /// Has the picture painted again before the item is next drawn.
    void Repaint();

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

    Picture picture_;
    bool stale_ = true;
};

}  // namespace zovu::engine
