/*
 * Paints the cells row by row into one image, each over a tile of a two-coloured checkerboard and
 * with its caption on top.
 */
#include "tests/tools/preview/Sheet.h"

#include <QPainter>

namespace zovu::client {

QImage LayOutSheet(const std::vector<SheetCell>& cells, int columns) {
    const int count = static_cast<int>(cells.size());
    // The first picture sets the size of every tile, so there must be at least one cell.
    const QSize size = cells.front().Picture.size();
    // Aims at a sheet half as wide again as it is high. Twelve square pictures give 4.24, rounded
    // up to 5 columns, and so 3 rows.
    const double squareColumns = std::sqrt(1.5 * count * size.height() / size.width());
    columns = std::min(count, columns > 0 ? columns : static_cast<int>(std::ceil(squareColumns)));

    QImage sheet(size.width() * columns, size.height() * ((count + columns - 1) / columns), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < count; ++i) {
        const QRect place(QPoint(i % columns * size.width(), i / columns * size.height()), size);
        painter.fillRect(place, (i % columns + i / columns) % 2 ? QColor("#7d9fdc") : QColor("#88aae4"));
        painter.drawImage(place, cells[i].Picture);
        painter.drawText(place.adjusted(4, 2, 0, 0), cells[i].Caption);
    }
    return sheet;
}

}  // namespace zovu::client
