#pragma once

#include "platform/engine/render/quick/PictureItem.h"

namespace zovu::engine {

/// A still of a model, framed to fill the item. Each is drawn once, so a list may hold many.
class ModelImage : public PictureItem {
    Q_OBJECT
    Q_PROPERTY(QString model MEMBER model_ NOTIFY changed)
    /// Degrees by which the model is turned from facing the viewer.
    Q_PROPERTY(float turn MEMBER turn_ NOTIFY changed)
    /// Shows only a dark outline, as for something not yet found.
    Q_PROPERTY(bool silhouette MEMBER isSilhouette_ NOTIFY changed)

public:
    explicit ModelImage(QQuickItem* parent = nullptr);

signals:
    void changed();

private:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void Refresh();

    QString model_;
    float turn_;
    bool isSilhouette_ = false;
    QMetaObject::Connection pendingRefresh_;
};

}  // namespace zovu::engine
