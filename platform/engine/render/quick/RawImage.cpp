/*
 * Passes the image of a render texture on to PictureItem, once when the texture is set and again
 * at each Changed signal.
 */
#include "platform/engine/render/quick/RawImage.h"

#include <QQuickWindow>

namespace zovu::engine {

void RawImage::SetTexture(RenderTexture* texture) {
    if (texture == texture_) return;
    // Without this, the former texture's signal would still trigger the handler.
    if (texture_) texture_->disconnect(this);
    texture_ = texture;
    if (texture) connect(texture, &RenderTexture::Changed, this, [this] { SetPicture(texture_->Image()); });
    SetPicture(texture ? texture->Image() : QImage());
    emit textureChanged();
}

bool RawImage::IsOnScreen() const {
    if (!window() || !isVisible()) return false;
    // Everything is intersected in scene coordinates. An item at x 500 to 600 inside a clipping
    // ancestor that spans 0 to 400 leaves an empty rectangle, and so counts as off screen.
    QRectF shown = mapRectToScene(boundingRect()) & QRectF({}, window()->size());
    for (const QQuickItem* ancestor = parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->clip()) shown &= ancestor->mapRectToScene(ancestor->boundingRect());
    }
    return !shown.isEmpty();
}

}  // namespace zovu::engine

#include "moc_RawImage.cpp"
