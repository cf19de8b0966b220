#pragma once

#include <QImage>

namespace zovu::client {

struct SheetCell {
    QImage Picture;
    QString Caption;
};

/// Lays pictures of one size out in rows. With 0 columns it chooses them itself.
QImage LayOutSheet(const std::vector<SheetCell>& cells, int columns);

}  // namespace zovu::client
