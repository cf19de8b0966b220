/*
 * Holds an image and hands it to the scene graph. SetPicture only stores it and schedules an
 * update; the texture is made later in updatePaintNode, where the window's scene graph may be
 * used.
 */
#include "platform/engine/render/quick/PictureItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace zovu::engine {

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void PictureItem::SetPicture(QImage picture) {
    // A window that shows again asks for the same cached still: its texture is still there.
    if (!picture.isNull() && picture.cacheKey() == picture_.cacheKey()) return;
    picture_ = std::move(picture);
    isPictureNew_ = true;
    update();
}

void PictureItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The picture's rectangle derives from the item's size, so a resize needs a new paint pass,
    // though not a new texture.
    update();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    if (picture_.isNull()) {
        delete oldNode;
        return nullptr;
    }
    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    // A missing node needs a texture even when the picture is not new, as after the scene graph
    // was torn down. The exchange comes first so that the flag is cleared either way.
    if (std::exchange(isPictureNew_, false) || !oldNode) {
        node->setTexture(window()->createTextureFromImage(picture_));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    // A 256x256 picture in a 300x100 item becomes 100x100 and spans x from 100 to 200.
    QRectF place({}, QSizeF(picture_.size()).scaled(size(), Qt::KeepAspectRatio));
    place.moveCenter(boundingRect().center());
    node->setRect(place);
    node->setSourceRect(picture_.rect());
    return node;
}

}  // namespace zovu::engine
