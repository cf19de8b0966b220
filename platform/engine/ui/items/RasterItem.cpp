/*
 * Keeps one painted picture per item and turns it into a scene graph node with a texture. Repaint
 * marks the picture stale, and updatePaintNode calls the subclass's Paint when the item is next
 * drawn while visible, so several changes before a frame cost one painting.
 */
#include "platform/engine/ui/items/RasterItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include "platform/engine/ui/GameWindow.h"

namespace zovu::engine {

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(&GameWindow::Instance(), &GameWindow::ResolutionChanged, this, &RasterItem::Repaint);
}

void RasterItem::Repaint() {
    stale_ = true;
    if (isVisible()) update();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemVisibleHasChanged) update();
    QQuickItem::itemChange(change, data);
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    if (now.size() != before.size()) Repaint();
    QQuickItem::geometryChange(now, before);
}

// Qt runs this while the GUI thread waits, so Paint can read the item's fields without a lock.
QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (old && !stale_ && isVisible()) return old;
    // A hidden item gives its place in the atlas back, but keeps its picture: a window that opens again only uploads
    // what it showed before.
    if (isVisible() && std::exchange(stale_, false)) picture_ = Paint(GameWindow::Instance().PixelsPerUnit());
    const Picture& picture = picture_;
    if (!isVisible() || picture.Image.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(picture.Image, QQuickWindow::TextureCanUseAtlas));
    // Makes the node delete the texture, which would otherwise outlive it.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(picture.Image.rect());
    node->setRect(picture.Area);
    return node;
}

}  // namespace zovu::engine

#include "moc_RasterItem.cpp"
