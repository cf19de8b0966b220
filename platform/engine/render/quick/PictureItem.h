#pragma once

#include <QImage>
#include <QQuickItem>

namespace zovu::engine {

/// An item that shows an image in its middle, as large as fits.
class PictureItem : public QQuickItem {
public:
    explicit PictureItem(QQuickItem* parent = nullptr);

protected:
    void SetPicture(QImage picture);
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

    QImage picture_;
    bool isPictureNew_ = false;
};

}  // namespace zovu::engine
