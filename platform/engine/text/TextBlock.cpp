/*
 * Joins styled spans into one QTextLayout, breaks it into lines and paints them glyph by glyph
 * into an image. The constructor builds the string and its formats, Arrange places the lines and
 * measures them, and LinkAt and Paint read the result, so Arrange has to run first. Spans are
 * matched to characters by adding up their text lengths in order, so spans_ and the layout's
 * string must stay equally long. Layout units turn into pixels only when painting.
 */
#include "platform/engine/text/TextBlock.h"

#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/engine/text/Fonts.h"
#include "platform/engine/text/Rasterizer.h"

namespace zovu::engine {
namespace {

// The typeface's own line spacing is too loose for a game; these are factors of a line's natural height.
constexpr double kLineHeight = 0.88;
constexpr double kLineLift = 0.05;

// Factors of the font size.
constexpr double kOverhang = 0.15;
constexpr double kIconSize = 1.2;
constexpr double kIconCenterHeight = 0.35;

/// The outline is drawn a second time this much of its width lower, which gives the letters a lip.
constexpr double kLipDepth = 0.7;

constexpr double kUnboundedWidth = 1e6;

/// The widest letter keeps an icon's place in its line.
const QString kIconPlaceholder = QStringLiteral("W");

struct PlacedRun {
    QGlyphRun Glyphs;
    // Points into the block's spans_, so it holds only while that vector stays unchanged.
    const TextSpan* Span;
};

void DrawIcon(QPainter& painter, const PlacedRun& run, double fontSize, double scale, Rasterizer& rasterizer) {
    const double em = fontSize * run.Span->Style.Size;
    // The placeholder's advance is the room the line kept, so the icon is centred on it. At an em
    // of 20 the icon is 24 units wide and its centre lies 7 above the baseline.
    const double advance = run.Glyphs.rawFont().advancesForGlyphIndexes(run.Glyphs.glyphIndexes()).front().x();
    const QPointF center = (run.Glyphs.positions().front() + QPointF(advance / 2, -em * kIconCenterHeight)) * scale;
    const int side = qRound(em * kIconSize * scale);
    painter.drawImage((center - QPointF(side, side) / 2).toPoint(), rasterizer.Icon(run.Span->Icon, {side, side}));
}

void DrawGlyphs(QPainter& painter, const QGlyphRun& run, const GlyphStyle& style, QPointF shift,
                Rasterizer& rasterizer) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // The position is scaled here and the painter is not, so the shift is in layout units like
        // the positions.
        rasterizer.DrawGlyph(painter, font, glyphs[i], (positions[i] + shift) * style.Scale, style);
    }
}

}  // namespace

TextBlock::TextBlock(std::vector<TextSpan> spans, double fontSize, bool heavy)
    : spans_(std::move(spans)), fontSize_(fontSize) {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (TextSpan& span : spans_) {
        // The placeholder is written back into spans_, since LinkAt and Paint count its length
        // too.
        if (!span.Icon.isEmpty()) span.Text = kIconPlaceholder;
        if (span.Style.Size != 1 || span.Style.Bold) {
            QTextCharFormat format;
            format.setFont(GameFont(fontSize * span.Style.Size, heavy || span.Style.Bold));
            formats.push_back({static_cast<int>(text.size()), static_cast<int>(span.Text.size()), format});
        }
        text += span.Text;
    }

    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    layout_.setFont(GameFont(fontSize, heavy));
    // One character replaces one, so the offsets in the formats still fit.
    layout_.setText(text.replace(u'\n', QChar::LineSeparator));
    layout_.setFormats(formats);
}

void TextBlock::Arrange(double maxWidth, Qt::Alignment alignment) {
    size_ = {0, 0};
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(std::min(maxWidth, kUnboundedWidth));
        // Lines sit closer than they are high: with a height of 20 the first starts at -1, the
        // second at 16.6, and the size grows by 17.6 for each.
        line.setPosition({0, size_.height() - line.height() * kLineLift});
        size_ = {std::max(size_.width(), line.naturalTextWidth()), size_.height() + line.height() * kLineHeight};
    }
    layout_.endLayout();

    // Alignment waits until the widest line is known. In a block 100 wide, a line of 60 moves to
    // 20 when centred and to 40 when aligned right.
    const double share = alignment & Qt::AlignHCenter ? 0.5 : alignment & Qt::AlignRight ? 1 : 0;
    for (int i = 0; i < layout_.lineCount(); ++i) {
        QTextLine line = layout_.lineAt(i);
        line.setPosition({(size_.width() - line.naturalTextWidth()) * share, line.y()});
    }
}

QString TextBlock::LinkAt(QPointF point) const {
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        const QRectF box(line.x(), line.y(), line.naturalTextWidth(), line.height());
        // Boxes of neighbouring lines overlap a little; there the upper line wins.
        if (!box.contains(point)) continue;
        const int character = line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
        int start = 0;
        for (const TextSpan& span : spans_) {
            start += static_cast<int>(span.Text.size());
            // The start is already the span's end here. With spans of 3 and 4 characters,
            // character 3 fails 3 < 3 and falls to the second.
            if (character < start) return span.Link;
        }
        return {};
    }
    return {};
}

double TextBlock::Margin(const TextPaint& paint) const {
    // Rounded up in whole pixels and then divided back, so that Paint gets the same whole number:
    // 6.4 units at scale 1.5 are 9.6 pixels, which become 10.
    return std::ceil((paint.Outline * (1 + kLipDepth) + fontSize_ * kOverhang) * paint.Scale) / paint.Scale;
}

QImage TextBlock::Paint(const TextPaint& paint, QSizeF limit, Rasterizer& rasterizer) const {
    std::vector<PlacedRun> runs;
    int start = 0;
    for (const TextSpan& span : spans_) {
        const int length = static_cast<int>(span.Text.size());
        // A span that wraps gives several runs, all tied to the same span.
        for (const QGlyphRun& glyphs : layout_.glyphRuns(start, length)) runs.push_back({glyphs, &span});
        start += length;
    }

    const int margin = qRound(Margin(paint) * paint.Scale);
    const QSizeF shown = size_.boundedTo(limit) * paint.Scale;
    QImage image(qCeil(shown.width()) + 2 * margin, qCeil(shown.height()) + 2 * margin,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(margin, margin);

    // All outlines come first, or one would cut into the letter before it.
    const GlyphStyle outline{paint.OutlineColor, paint.Outline, paint.Scale};
    for (const PlacedRun& run : runs) {
        if (paint.Outline <= 0 || !run.Span->Icon.isEmpty()) continue;
        DrawGlyphs(painter, run.Glyphs, outline, {}, rasterizer);
        DrawGlyphs(painter, run.Glyphs, outline, {0, paint.Outline * kLipDepth}, rasterizer);
    }
    for (const PlacedRun& run : runs) {
        const QColor color = run.Span->Style.Color.isValid() ? run.Span->Style.Color : paint.Color;
        if (run.Span->Icon.isEmpty()) {
            DrawGlyphs(painter, run.Glyphs, {color, 0, paint.Scale}, {}, rasterizer);
        } else {
            DrawIcon(painter, run, fontSize_, paint.Scale, rasterizer);
        }
    }
    return image;
}

}  // namespace zovu::engine
