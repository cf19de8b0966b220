#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::services {

/// A strip at the screen's edge: a notification at the top, or a banner ad at the bottom.
class DeviceBanner : public engine::View {
    Q_OBJECT
    ZOVU_PROPERTY(engine::Term, Title)
    ZOVU_PROPERTY(engine::Term, Text)
    ZOVU_PROPERTY(QString, Icon)
    ZOVU_PROPERTY(QSizeF, Size)
    ZOVU_PROPERTY(bool, AtBottom)

public:
    DeviceBanner() : View(engine::UiLayer::Overlay) {}

protected:
    /// A strip leaves the game to be played around it.
    bool CoversGame() const override { return false; }
};

}  // namespace zovu::services
