/*
 * Paints an arc or pie sector whose sweep follows the value, into an image of the item's size in
 * device pixels.
 */
#include "platform/engine/ui/items/RadialFill.h"

#include <QPainter>
#include <algorithm>

namespace zovu::engine {
namespace {

/// The painter counts angles in sixteenths of a degree, anticlockwise from the right.
constexpr int kFullTurn = 360 * 16;
constexpr int kTop = kFullTurn / 4;

}  // namespace

RadialFill::RadialFill(QQuickItem* parent) : RasterItem(parent) {
    connect(this, &RadialFill::changed, this, &RadialFill::Repaint);
}

RasterItem::Picture RadialFill::Paint(double pixelsPerUnit) {
    const QSize pixels = (size() * pixelsPerUnit).toSize();
    // Written as a negation so that NaN is turned away along with 0 and below.
    if (!(value_ > 0) || pixels.isEmpty()) return {};

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Negative is clockwise: 0.25 gives -1440, a quarter turn; values above 1 stop at a full one.
    const int sweep = -qRound(std::min(value_, 1.0) * kFullTurn);
    if (const double half = thickness_ * pixelsPerUnit / 2; half > 0) {
        painter.setPen(QPen(color_, 2 * half, Qt::SolidLine, Qt::RoundCap));
        // A pen straddles its path, so insetting by half its width keeps the ring inside the
        // image.
        painter.drawArc(QRectF(image.rect()).adjusted(half, half, -half, -half), kTop, sweep);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color_);
        painter.drawPie(image.rect(), kTop, sweep);
    }
    return {image, boundingRect()};
}

}  // namespace zovu::engine

#include "moc_RadialFill.cpp"
