#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// The panel that covers everything while a scene loads.
class LoadingScreen : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(float, FillAmount)
    /// What follows the word "Loading".
    ZOVU_PROPERTY(QString, Dots)

public:
    LoadingScreen();
};

}  // namespace zovu::client
