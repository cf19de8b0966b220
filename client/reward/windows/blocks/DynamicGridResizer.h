#pragma once

#include <QObject>
#include <QSizeF>

#include "platform/engine/ui/Properties.h"

namespace zovu::client::reward::windows {

/// Picks, every frame, the column count and the square cell size with which all of a grid's cells fit its container:
/// the fewest columns whose rows fit the height. When none fits it falls back to one column of `maxCellSize`.
/// Sizes are in layout units; the grid in QML binds to `Columns`, `CellSize`, `Padding` and `Spacing`.
class DynamicGridResizer : public QObject {
    Q_OBJECT
    ZOVU_PROPERTY(int, Columns, 1)
    ZOVU_PROPERTY(float, CellSize, 100)
    Q_PROPERTY(int Padding MEMBER padding CONSTANT)
    Q_PROPERTY(int Spacing MEMBER spacing CONSTANT)

public:
    struct Layout {
        int Columns = 1;
        float Cell = 0;
        bool operator==(const Layout&) const = default;
    };

    /// The layout of `children` cells in a container of that size. A cell that would be negative, as in a container
    /// that has no size yet, is 0.
    Layout Fit(int children, QSizeF container) const;
    /// One frame's work: nothing for no cells.
    void Update(int children, QSizeF container);

    /// The container's size as the QML file last reported it.
    Q_INVOKABLE void SetContainerSize(qreal width, qreal height) { container_ = {width, height}; }
    QSizeF ContainerSize() const { return container_; }

    float maxCellSize = 100;
    int spacing = 10;
    int padding = 10;
    int maxColumns = 100;

private:
    QSizeF container_;
};

}  // namespace zovu::client::reward::windows
