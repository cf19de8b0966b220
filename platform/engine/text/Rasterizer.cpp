#include "platform/engine/text/Rasterizer.h"

#include <QFile>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/storage/Content.h"
#include "platform/engine/text/Fonts.h"
#include "platform/engine/text/MissingContent.h"

namespace zovu::engine {
namespace {

constexpr qsizetype kGlyphCacheBytes = 8 << 20;
constexpr qsizetype kIconCacheBytes = 16 << 20;

/// Glyphs are placed to a third of a pixel along the line.
constexpr int kPhases = 3;

/// A factor of the icon's shorter side.
constexpr double kIconOutline = 0.05;
constexpr double kMaxIconOutline = 8;
constexpr int kIconOutlineStamps = 20;

QImage Canvas(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

template <class Key, class Paint>
QImage Cached(QCache<Key, QImage>& cache, const Key& key, Paint paint) {
    if (const QImage* known = cache.object(key)) return *known;
    QImage image = paint();
    cache.insert(key, new QImage(image), image.sizeInBytes() + sizeof(QImage));
    return image;
}

QImage PaintSvg(const QString& path, QSize size, double inset) {
    QImage image = Canvas(size);
    QSvgRenderer svg(path);
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    QPainter painter(&image);
    svg.render(&painter, QRectF(image.rect()).adjusted(inset, inset, -inset, -inset));
    return image;
}

QImage Outlined(const QImage& picture, double width) {
    QImage image = Canvas(picture.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < kIconOutlineStamps; ++i) {
        const double angle = 2 * std::numbers::pi * i / kIconOutlineStamps;
        // A slight scale makes the painter resample, where it would round a plain shift to whole pixels.
        painter.setTransform(QTransform(1.0001, 0, 0, 1.0001, width * std::cos(angle), width * std::sin(angle)));
        painter.drawImage(0, 0, picture);
    }
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), kInkColor);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, picture);
    return image;
}

void DrawEmoji(QPainter& painter, const QRawFont& font, quint32 glyph, QPointF position, double scale) {
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes({glyph});
    run.setPositions({QPointF()});
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(position);
    painter.scale(scale, scale);
    painter.drawGlyphRun({}, run);
    painter.restore();
}

}  // namespace

Rasterizer::Rasterizer() : glyphs_(kGlyphCacheBytes), icons_(kIconCacheBytes) {}

void Rasterizer::DrawGlyph(QPainter& painter, const QRawFont& font, quint32 glyph, QPointF position,
                           const GlyphStyle& style) {
    if (IsEmojiFont(font)) {
        if (style.Spread == 0) DrawEmoji(painter, font, glyph, position, style.Scale);
        return;
    }
    const int x = qFloor(position.x());
    const int phase = qFloor((position.x() - x) * kPhases);
    const GlyphKey key{font, glyph, style.Color.rgba(), style.Spread, style.Scale, phase};
    const QImage image = Cached(glyphs_, key, [&] { return PaintGlyph(key); });
    painter.drawImage(QPoint(x, qRound(position.y())) + image.offset(), image);
}

QImage Rasterizer::PaintGlyph(const GlyphKey& key) {
    const QTransform toPixels(key.Scale, 0, 0, key.Scale, static_cast<double>(key.Phase) / kPhases, 0);
    QPainterPath path = toPixels.map(key.Font.pathForGlyph(key.Glyph));
    path.setFillRule(Qt::WindingFill);  // the strokes of a glyph overlap
    if (path.isEmpty()) return {};

    const double spread = key.Spread * key.Scale;
    const QRect bounds = path.boundingRect().adjusted(-spread, -spread, spread, spread).toAlignedRect();
    const QColor color = QColor::fromRgba(key.Color);
    QImage image = Canvas(bounds.size());
    image.setOffset(bounds.topLeft());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-bounds.topLeft());
    painter.fillPath(path, color);
    if (spread > 0) painter.strokePath(path, QPen(color, 2 * spread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return image;
}

QImage Rasterizer::Icon(const QString& name, QSize size, bool flat) {
    if (name.isEmpty() || size.isEmpty()) return {};
    const QString key = QString("%1 %2 %3 ").arg(size.width()).arg(size.height()).arg(flat) + name;
    return Cached(icons_, key, [&] {
        const QString path = IconPath(name);
        if (!QFile::exists(path)) {
            WarnMissingContent("icon", name);
            return QImage();
        }
        if (flat) return PaintSvg(path, size, 0);
        const double outline = std::min(std::min(size.width(), size.height()) * kIconOutline, kMaxIconOutline);
        return Outlined(PaintSvg(path, size, outline), outline);
    });
}

QString Rasterizer::IconPath(const QString& name) {
    return ContentPath("icons/" + name + ".svg");
}

}  // namespace zovu::engine
