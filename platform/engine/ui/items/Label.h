#pragma once

#include <QColor>
#include <QVariant>
#include <memory>

#include "platform/engine/ui/items/RasterItem.h"

namespace zovu::engine {

class TextBlock;

/// Outlined text. Given less room than it needs, it shrinks to fit, so a long translation never spills out.
class Label : public RasterItem {
    Q_OBJECT
    /// A term, which is rich text and follows the language; or a string or number, which is shown as it stands.
    Q_PROPERTY(QVariant text MEMBER text_ NOTIFY textChanged)
    /// The characters on screen.
    Q_PROPERTY(QString shownText READ ShownText NOTIFY textChanged)
    Q_PROPERTY(double size MEMBER size_ NOTIFY styleChanged)
    Q_PROPERTY(bool heavy MEMBER heavy_ NOTIFY styleChanged)
    /// Breaks lines at the label's width.
    Q_PROPERTY(bool wrap MEMBER wrap_ NOTIFY styleChanged)
    /// Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight, with Qt.AlignTop or Qt.AlignBottom unless centred vertically.
    Q_PROPERTY(int align MEMBER align_ NOTIFY styleChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY paintChanged)
    Q_PROPERTY(bool outlined MEMBER outlined_ NOTIFY paintChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor_ NOTIFY paintChanged)

public:
    explicit Label(QQuickItem* parent = nullptr);
    ~Label() override;

    QString ShownText() const;

    /// The link of our own rich text under a point in the label's units, as drawn now; empty where there is none.
    Q_INVOKABLE QString linkAt(QPointF point);

signals:
    void textChanged();
    void styleChanged();
    void paintChanged();

private:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    Picture Paint(double pixelsPerUnit) override;

    QString Markup() const;
    void Invalidate();
    void Measure();
    void Arrange(double maxWidth);
    double ShrinkToFit();
    /// Where the text's top left is drawn, at that shrink.
    QPointF TextOrigin(double shrink) const;

    QVariant text_;
    double size_ = 28;
    bool heavy_ = true;
    bool wrap_ = false;
    int align_ = Qt::AlignHCenter;
    QColor color_ = Qt::white;
    bool outlined_ = true;
    QColor outlineColor_;

    /// Null from a change until the label is next visible: hidden text is never laid out.
    std::unique_ptr<TextBlock> block_;
};

}  // namespace zovu::engine
