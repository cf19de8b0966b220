#pragma once

#include <QColor>

#include "platform/engine/ui/items/RasterItem.h"

namespace zovu::engine {

/// Shows `content/icons/<name>.svg`.
class Icon : public RasterItem {
    Q_OBJECT
    /// Empty for no picture.
    Q_PROPERTY(QString name MEMBER name_ NOTIFY changed)
    /// The implicit width and height.
    Q_PROPERTY(double size MEMBER size_ NOTIFY changed)
    /// Without the dark outline.
    Q_PROPERTY(bool flat MEMBER flat_ NOTIFY changed)
    /// Laid over the picture, as strongly as its alpha says: a silhouette when opaque.
    Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY changed)

public:
    explicit Icon(QQuickItem* parent = nullptr);

signals:
    void changed();

private:
    Picture Paint(double pixelsPerUnit) override;

    QString name_;
    double size_ = 48;
    bool flat_ = false;
    QColor tint_ = Qt::transparent;
};

}  // namespace zovu::engine
