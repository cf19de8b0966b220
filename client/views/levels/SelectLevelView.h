#pragma once

#include <QColor>

#include "platform/engine/ui/Properties.h"

namespace zovu::client {

struct LevelAssetMapping;

/// One card of the level list.
struct SelectLevelView {
    Q_GADGET
    ZOVU_CELL_FIELD(QString, SceneName)
    ZOVU_CELL_FIELD(zovu::engine::Term, LevelName)
    ZOVU_CELL_FIELD(QColor, Color)
    ZOVU_CELL_FIELD(QString, Emblem)
    ZOVU_CELL_FIELD(QString, PreviewImage)
    ZOVU_CELL_FIELD(bool, CanContinue)
    /// The best time, or empty while there is none.
    ZOVU_CELL_FIELD(QString, Record)

    /// The card of a level with the player's progress on it, as saved now.
    static SelectLevelView Of(const LevelAssetMapping& mapping);
};

}  // namespace zovu::client
