#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// A row of live emotes above a grid of stills.
class WardrobeView : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(QStringList, Animations)
    ZOVU_PROPERTY(QStringList, Models)
    ZOVU_PROPERTY(float, Scroll)
};

}  // namespace zovu::client
