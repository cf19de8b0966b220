#pragma once

#include <QColor>

#include "platform/engine/ui/items/RasterItem.h"

namespace zovu::engine {

/// A disc or ring that fills clockwise from the top: a cooldown, a charge, a hold to interact.
class RadialFill : public RasterItem {
    Q_OBJECT
    /// 0 to 1.
    Q_PROPERTY(double value MEMBER value_ NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    /// The width of the ring; 0 for a disc.
    Q_PROPERTY(double thickness MEMBER thickness_ NOTIFY changed)

public:
    explicit RadialFill(QQuickItem* parent = nullptr);

signals:
    void changed();

private:
    Picture Paint(double pixelsPerUnit) override;

    double value_ = 0;
    QColor color_ = Qt::white;
    double thickness_ = 0;
};

}  // namespace zovu::engine
