#pragma once

#include <QAbstractListModel>
#include <vector>

namespace zovu::engine {

/// What QML sees of a `CellList`.
class CellModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    int Count() const { return static_cast<int>(cells_.size()); }
    void RemoveAt(int index);
    void Clear();

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    void Store(int index, QVariant cell);
    void Truncate(int count);
    const QVariant& Stored(int index) const { return cells_.at(index); }

private:
    void Remove(int first, int count);

    std::vector<QVariant> cells_;
};

/// The cells of a list on screen. A cell that is set again keeps its delegate, so refreshing a list neither
/// scrolls it nor creates anything.
template <class Cell>
class CellList : public CellModel {
public:
    void Assign(const std::vector<Cell>& cells) {
        Truncate(static_cast<int>(cells.size()));
        for (int index = 0; const Cell& cell : cells) Set(index++, cell);
    }

    void Set(int index, const Cell& cell) { Store(index, QVariant::fromValue(cell)); }
    void Append(const Cell& cell) { Set(Count(), cell); }

    /// Changes one cell in place: `Slots().Edit(2, [](SlotCell& slot) { slot.Selected = true; })`.
    template <class Change>
    void Edit(int index, Change change) {
        Cell cell = At(index);
        change(cell);
        Set(index, cell);
    }

    Cell At(int index) const { return Stored(index).template value<Cell>(); }
};

}  // namespace zovu::engine
