#pragma once

#include <QCache>
#include <QColor>
#include <QImage>
#include <QRawFont>

class QPainter;

namespace zovu::engine {

/// The colour of every outline.
constexpr QColor kInkColor(0x2a, 0x1a, 0x5e);

struct GlyphStyle {
    QColor Color;
    /// How far the shape is grown on every side, in layout units.
    double Spread = 0;
    /// Pixels per layout unit.
    double Scale = 1;
};

/// Turns glyphs and icons into pixels and remembers the results, so that a label whose number changes costs a few
/// copies instead of stroking its outlines again.
class Rasterizer {
public:
    Rasterizer();

    /// Draws a glyph with its origin at a position in pixels. A colour emoji keeps its colours and is never spread.
    void DrawGlyph(QPainter& painter, const QRawFont& font, quint32 glyph, QPointF position, const GlyphStyle& style);

    /// The picture `content/icons/<name>.svg`, fitted into the size. Icons are drawn without their dark outline,
    /// which is added here unless they are `flat`. A missing icon gives a warning and an empty picture.
    QImage Icon(const QString& name, QSize size, bool flat = false);

    static QString IconPath(const QString& name);

private:
    struct GlyphKey {
        QRawFont Font;
        quint32 Glyph;
        QRgb Color;
        double Spread;
        double Scale;
        int Phase;

        bool operator==(const GlyphKey& other) const = default;

        friend size_t qHash(const GlyphKey& key, size_t seed) {
            return qHashMulti(seed, key.Font, key.Glyph, key.Color, key.Spread, key.Scale, key.Phase);
        }
    };

    static QImage PaintGlyph(const GlyphKey& key);

    QCache<GlyphKey, QImage> glyphs_;
    QCache<QString, QImage> icons_;
};

}  // namespace zovu::engine
