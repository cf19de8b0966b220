/*
 * Finds a grid's layout by trying column counts upward from one and publishes the first that fits.
 */
#include "client/reward/windows/blocks/DynamicGridResizer.h"

#include <algorithm>
#include <cmath>

namespace zovu::client::reward::windows {

DynamicGridResizer::Layout DynamicGridResizer::Fit(int children, QSizeF container) const {
    const float availableWidth = static_cast<float>(container.width()) - 2.0f * static_cast<float>(padding);
    const float availableHeight = static_cast<float>(container.height()) - 2.0f * static_cast<float>(padding);
    const float gap = static_cast<float>(spacing);
    const int limit = std::min(children, maxColumns);
    for (int columns = 1; columns <= limit; ++columns) {
        // With the default settings, five cells in 220 by 220 have 200 each way. Two columns give
        // 95 and three rows, 305 high; three give 60 and two rows, 130 high, which fits.
        const float cell = std::min(
            maxCellSize, (availableWidth - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns));
        // Rounds up, so a partly filled last row counts.
        const int rows = (children + columns - 1) / columns;
        if (cell * static_cast<float>(rows) + gap * static_cast<float>(rows - 1) <= availableHeight)
            return {columns, std::max(0.0f, cell)};
    }
    return {1, std::max(0.0f, maxCellSize)};
}

void DynamicGridResizer::Update(int children, QSizeF container) {
    // An emptied grid keeps its last layout.
    if (children <= 0) return;
    const Layout layout = Fit(children, container);
    SetColumns(layout.Columns);
    SetCellSize(layout.Cell);
}

}  // namespace zovu::client::reward::windows

#include "moc_DynamicGridResizer.cpp"
