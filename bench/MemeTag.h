/*
 * Pairs a name with a cash amount on a world view.
 */
#pragma once

#include "platform/engine/ui/WorldView.h"

namespace zovu::engine {

class MemeTag : public WorldView {
    Q_OBJECT
    ZOVU_PROPERTY(QString, Name)
    ZOVU_PROPERTY(int, Cash)
};

}  // namespace zovu::engine
