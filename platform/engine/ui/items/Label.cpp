/*
 * Lays text out as a TextBlock and scales it down when the item is too small for it. A change of
 * text, style or wrapping width goes through Invalidate, which drops the block, measures anew for
 * the implicit size and asks for a repaint; a change of colour or outline only repaints. Paint and
 * linkAt both call ShrinkToFit before TextOrigin, because a wrapping label is broken anew for each
 * shrink tried and the origin depends on the resulting size.
 */
#include "platform/engine/ui/items/Label.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/text/Localization.h"
#include "platform/engine/text/Rasterizer.h"
#include "platform/engine/text/Term.h"
#include "platform/engine/text/TextBlock.h"
#include "platform/engine/ui/GameWindow.h"

namespace zovu::engine {
namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

/// Text shrinks in steps, so that few sizes of each glyph are ever painted. What does not fit at the smallest is cut.
constexpr double kShrinkStep = 0.05;
constexpr double kMinShrink = 0.45;

/// Bounds on what a hostile name or server text can cost.
constexpr qsizetype kMaxCharacters = 4000;
constexpr QSizeF kMaxArea(2000, 2000);

double OutlineFor(double fontSize) {
    return 0.9 + fontSize * 0.065;
}

double ShareOf(int align, Qt::AlignmentFlag start, Qt::AlignmentFlag end) {
    // The part of the spare room that goes before the text; 0.5, with neither flag set, centres
    // it.
    return align & start ? 0 : align & end ? 1 : 0.5;
}

}  // namespace

Label::Label(QQuickItem* parent) : RasterItem(parent), outlineColor_(kInkColor) {
    connect(this, &Label::textChanged, this, &Label::Invalidate);
    connect(this, &Label::styleChanged, this, &Label::Invalidate);
    connect(this, &Label::paintChanged, this, &Label::Repaint);
    // Passing it on as textChanged lays the label out again and also refreshes bindings to
    // shownText.
    connect(&Localization::Instance(), &Localization::LanguageChanged, this, &Label::textChanged);
}

Label::~Label() = default;

QString Label::ShownText() const {
    return StripMarkup(Markup());
}

QString Label::Markup() const {
    return Term::From(text_).Markup().left(kMaxCharacters);
}

void Label::componentComplete() {
    RasterItem::componentComplete();
    Measure();
}

void Label::itemChange(ItemChange change, const ItemChangeData& data) {
    RasterItem::itemChange(change, data);
    // Measure skips hidden labels, so one that appears without a block catches up here.
    if (change == ItemVisibleHasChanged && !block_) Measure();
}

void Label::geometryChange(const QRectF& now, const QRectF& before) {
    RasterItem::geometryChange(now, before);
    if (wrap_ && now.width() != before.width()) Invalidate();
}

void Label::Invalidate() {
    block_.reset();
    Measure();
    Repaint();
}

void Label::Measure() {
    // Items that the window leaves behind are unparented, and so shown, while the application goes down.
    if (!isComponentComplete() || !isVisible() || QCoreApplication::closingDown()) return;
    block_ = std::make_unique<TextBlock>(ParseMarkup(Markup()), size_, heavy_);
    Arrange(kUnbounded);
    const double naturalWidth = std::ceil(block_->Size().width());

    // The width may follow the implicit width, which brings a wrapping label back here before it goes on.
    setImplicitWidth(naturalWidth);
    if (!block_) return;
    if (wrap_ && widthValid() && width() > 0) Arrange(width());
    setImplicitHeight(std::ceil(block_->Size().height()));
}

void Label::Arrange(double maxWidth) {
    block_->Arrange(maxWidth, Qt::Alignment(align_));
}

double Label::ShrinkToFit() {
    double shrink = 1;
    // Goes 1, 0.95 and so on to 0.5; the half step in the bound absorbs floating-point drift, and
    // if none fits, 0.45 comes back untested.
    for (; shrink > kMinShrink + kShrinkStep / 2; shrink -= kShrinkStep) {
        // Lines break in unshrunk units: a label 200 wide at 0.5 breaks at 400, which is drawn 200
        // wide.
        if (wrap_) Arrange(width() / shrink);
        const QSizeF needed = block_->Size() * shrink;
        if (needed.width() <= width() + 0.5 && needed.height() <= height() + 0.5) break;
    }
    return shrink;
}

QPointF Label::TextOrigin(double shrink) const {
    // Bounding the block by the label keeps the room from going negative when text is cut. Text 40
    // high in a label of 100 leaves 60, so centred text starts at 30.
    const QSizeF spare = size() - block_->Size().boundedTo(size().boundedTo(kMaxArea) / shrink) * shrink;
    return {spare.width() * ShareOf(align_, Qt::AlignLeft, Qt::AlignRight),
            spare.height() * ShareOf(align_, Qt::AlignTop, Qt::AlignBottom)};
}

QString Label::linkAt(QPointF point) {
    if (!block_ || block_->Size().isEmpty() || size().isEmpty()) return {};
    const double shrink = ShrinkToFit();
    return block_->LinkAt((point - TextOrigin(shrink)) / shrink);
}

RasterItem::Picture Label::Paint(double pixelsPerUnit) {
    if (!block_ || block_->Size().isEmpty() || size().isEmpty()) return {};

    const double shrink = ShrinkToFit();
    const TextPaint paint{color_, outlineColor_, outlined_ ? OutlineFor(size_) : 0, pixelsPerUnit * shrink};
    const QSizeF limit = size().boundedTo(kMaxArea) / shrink;
    const QImage image = block_->Paint(paint, limit, GameWindow::Instance().Raster());

    const double margin = block_->Margin(paint) * shrink;
    const QPointF corner = TextOrigin(shrink) - QPointF(margin, margin);
    // Starts the image on a whole pixel of the item: at 2 pixels per unit, 10.3 becomes 20.6, then
    // 21, then 10.5.
    const QPointF onPixel = QPointF((corner * pixelsPerUnit).toPoint()) / pixelsPerUnit;
    return {image, {onPixel, QSizeF(image.size()) / pixelsPerUnit}};
}

}  // namespace zovu::engine

#include "moc_Label.cpp"
