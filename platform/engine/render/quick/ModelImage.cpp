/*
 * Asks for a still of the model when a property, the item's size, its visibility or its scene
 * changes. Refresh leaves at most one connection to FrameEnded pending. The handler works out the
 * pixels needed and asks ModelStills, and the connection stays for the next frame while that has
 * nothing to give.
 */
#include "platform/engine/render/quick/ModelImage.h"

#include <QQuickWindow>

#include "platform/engine/render/quick/ModelStills.h"

namespace zovu::engine {

ModelImage::ModelImage(QQuickItem* parent) : PictureItem(parent), turn_(StillRequest().Turn) {
    // The old picture goes at once, so that it does not stand in for the new model while that
    // waits its turn. A mere resize keeps it until the new one is there.
    connect(this, &ModelImage::changed, this, [this] {
        SetPicture({});
        Refresh();
    });
}

void ModelImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    PictureItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) Refresh();
}

void ModelImage::itemChange(ItemChange change, const ItemChangeData& data) {
    PictureItem::itemChange(change, data);
    // A hidden item drops its request without a picture, so it must ask again once it shows.
    if (change == ItemVisibleHasChanged || change == ItemSceneChange) Refresh();
}

void ModelImage::Refresh() {
    if (pendingRefresh_ || !window()) return;
    // At the end of the frame, when the layout has settled.
    pendingRefresh_ = connect(&App(), &Application::FrameEnded, this, [this] {
        if (!model_.isEmpty() && window() && isVisible()) {
            const QSizeF shown = mapRectToScene(boundingRect()).size();
            // The larger of the item's own and its scaled size counts: 100x80 shown at twice its
            // scale gives 160, and at half its scale still 80.
            const qreal side = std::max(std::min(width(), height()), std::min(shown.width(), shown.height()));
            const auto still = ModelStills::Instance().TryGet(
                {model_, qRound(side * window()->effectiveDevicePixelRatio()), turn_, isSilhouette_});
            // Returning before the disconnect is what makes the next frame try again.
            if (!still) return;
            SetPicture(*still);
        }
        disconnect(pendingRefresh_);
    });
}

}  // namespace zovu::engine

#include "moc_ModelImage.cpp"
