#pragma once

#include <QColor>

#include "platform/engine/ui/View.h"

namespace zovu::client {

struct GuaranteedSpawnCell {
    Q_GADGET
    ZOVU_CELL_FIELD(engine::Term, Rarity)
    ZOVU_CELL_FIELD(QColor, Color)
    ZOVU_CELL_FIELD(engine::Term, Timer)
};

/// Counts down to the next Legendary and the next Mythic meme that are sure to come.
class GuaranteedSpawnView : public engine::View {
    Q_OBJECT
    ZOVU_LIST(GuaranteedSpawnCell, Countdowns)

private:
    void OnCreate() override;
};

}  // namespace zovu::client
