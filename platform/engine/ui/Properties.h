#pragma once

#include <QObject>
#include <utility>

#include "platform/engine/text/Term.h"
#include "platform/engine/ui/CellList.h"

// These macros declare what a view's QML reads. They follow Q_OBJECT, before the class's first access label.

/// `ZOVU_PROPERTY(int, Coins)`, or with a default `ZOVU_PROPERTY(float, Alpha, 1)`, declares `Coins()`, `SetCoins()`
/// and the signal `CoinsChanged()`. QML reads `view.Coins`, and may call `view.SetCoins(3)`.
#define ZOVU_PROPERTY(Type, Name, ...)                   \
    Q_PROPERTY(Type Name READ Name NOTIFY Name##Changed) \
public:                                                  \
    Type Name() const {                                  \
        return value##Name##_;                           \
    }                                                    \
    Q_INVOKABLE void Set##Name(Type value) {             \
        if (value##Name##_ == value) return;             \
        value##Name##_ = std::move(value);               \
        Q_EMIT Name##Changed();                          \
    }                                                    \
    Q_SIGNAL void Name##Changed();                       \
                                                         \
private:                                                 \
    Type value##Name##_{__VA_ARGS__};

/// `ZOVU_LIST(RewardCell, Rewards)` declares `Rewards()`, a `CellList<RewardCell>`. QML uses `view.Rewards` as a
/// model, whose delegates read `cell.Title` and `index`.
#define ZOVU_LIST(Cell, Name)                                           \
    Q_PROPERTY(zovu::engine::CellModel* Name READ Name##Model CONSTANT) \
public:                                                                 \
    zovu::engine::CellList<Cell>& Name() {                              \
        return list##Name##_;                                           \
    }                                                                   \
    const zovu::engine::CellList<Cell>& Name() const {                  \
        return list##Name##_;                                           \
    }                                                                   \
                                                                        \
private:                                                                \
    zovu::engine::CellModel* Name##Model() {                            \
        return &list##Name##_;                                          \
    }                                                                   \
    zovu::engine::CellList<Cell> list##Name##_;

/// A public field of a cell, which is a plain struct that starts with Q_GADGET.
#define ZOVU_CELL_FIELD(Type, Name, ...)       \
    Q_PROPERTY(Type Name MEMBER Name CONSTANT) \
public:                                        \
    Type Name{__VA_ARGS__};
