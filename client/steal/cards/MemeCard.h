#pragma once

#include <QColor>
#include <optional>
#include <string_view>

#include "platform/engine/ui/Properties.h"

namespace zovu::client {

/// An item of the catalogue as the windows show it. `MemeTile.qml` draws it.
struct MemeCard {
    Q_GADGET
    ZOVU_CELL_FIELD(engine::Term, Title)
    ZOVU_CELL_FIELD(QString, Model)
    ZOVU_CELL_FIELD(engine::Term, Rarity)
    ZOVU_CELL_FIELD(QColor, Color)
};

/// Nothing for a key that the running game's catalogue or the display data lack; `window` signs the warning.
std::optional<MemeCard> FindMemeCard(std::string_view key, std::string_view window);

}  // namespace zovu::client
