/*
 * Keeps the cells in a vector and tells Qt's views of each change. Storing at the end inserts a
 * row, storing at an existing index only reports new data, and every removal goes through Remove.
 */
#include "platform/engine/ui/CellList.h"

namespace zovu::engine {

void CellModel::RemoveAt(int index) {
    if (index >= 0 && index < Count()) Remove(index, 1);
}

void CellModel::Clear() {
    Truncate(0);
}

int CellModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QVariant CellModel::data(const QModelIndex& index, int) const {
    return index.isValid() && index.row() < Count() ? cells_[index.row()] : QVariant();
}

QHash<int, QByteArray> CellModel::roleNames() const {
    return {{Qt::UserRole, "cell"}};
}

void CellModel::Store(int index, QVariant cell) {
    if (index == Count()) {
        beginInsertRows({}, index, index);
        cells_.push_back(std::move(cell));
        endInsertRows();
        emit countChanged();
    } else {
        // An index outside the list makes at() throw before anything is reported.
        cells_.at(index) = std::move(cell);
        emit dataChanged(createIndex(index, 0), createIndex(index, 0));
    }
}

void CellModel::Truncate(int count) {
    if (count < Count()) Remove(count, Count() - count);
}

void CellModel::Remove(int first, int count) {
    // Qt wants the last row inclusive: 3 cells from row 2 are rows 2 to 4.
    beginRemoveRows({}, first, first + count - 1);
    cells_.erase(cells_.begin() + first, cells_.begin() + first + count);
    endRemoveRows();
    emit countChanged();
}

}  // namespace zovu::engine

#include "moc_CellList.cpp"
