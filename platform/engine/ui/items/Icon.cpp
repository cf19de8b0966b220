/*
 * Has the window's rasterizer draw a named icon at the item's size in device pixels, then lays the
 * tint over it; a changed property resizes and repaints it.
 */
#include "platform/engine/ui/items/Icon.h"

#include <QPainter>

#include "platform/engine/text/Rasterizer.h"
#include "platform/engine/ui/GameWindow.h"

namespace zovu::engine {

Icon::Icon(QQuickItem* parent) : RasterItem(parent) {
    setImplicitSize(size_, size_);
    connect(this, &Icon::changed, this, [this] {
        setImplicitSize(size_, size_);
        Repaint();
    });
}

RasterItem::Picture Icon::Paint(double pixelsPerUnit) {
    QImage image = GameWindow::Instance().Raster().Icon(name_, (size() * pixelsPerUnit).toSize(), flat_);
    if (!image.isNull() && tint_.alpha() > 0) {
        QPainter painter(&image);
        // SourceAtop keeps the picture's own alpha, so transparent pixels stay clear instead of
        // filling into a tinted rectangle.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(image.rect(), tint_);
    }
    return {image, boundingRect()};
}

}  // namespace zovu::engine

#include "moc_Icon.cpp"
