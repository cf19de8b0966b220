#pragma once

#include <QColor>
#include <QImage>
#include <QTextLayout>
#include <vector>

#include "platform/engine/text/Markup.h"

namespace zovu::engine {

class Rasterizer;

struct TextPaint {
    QColor Color = Qt::white;
    QColor OutlineColor = Qt::black;
    /// How far the outline reaches beyond a glyph, in layout units; 0 for none.
    double Outline = 0;
    /// Pixels per layout unit.
    double Scale = 1;
};

/// Rich text broken into lines.
class TextBlock {
public:
    TextBlock(std::vector<TextSpan> spans, double fontSize, bool heavy);

    /// Breaks the text into lines of at most that width, which may be infinite, and aligns them with each other.
    void Arrange(double maxWidth, Qt::Alignment alignment);

    QSizeF Size() const { return size_; }

    /// The link of the character at a point of the arranged text, in layout units from its top left; empty where
    /// there is none.
    QString LinkAt(QPointF point) const;

    /// The room that a picture of the text keeps on every side for outlines and overhangs, in layout units.
    double Margin(const TextPaint& paint) const;

    /// A picture of the part of the text that lies within the size, with the margin around it.
    QImage Paint(const TextPaint& paint, QSizeF limit, Rasterizer& rasterizer) const;

private:
    std::vector<TextSpan> spans_;
    double fontSize_;
    QTextLayout layout_;
    QSizeF size_;
};

}  // namespace zovu::engine
