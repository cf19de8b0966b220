#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// Covers the screen with the promo video, and later with a button to skip it.
class PromoView : public engine::View {
    Q_OBJECT
    /// The `VideoPlayer` to show; null until its video has started.
    ZOVU_PROPERTY(QObject*, Player)
    ZOVU_PROPERTY(bool, CanSkip)

public:
    PromoView() : View(engine::UiLayer::Overlay) {}

    /// Without the video and the button at first.
    void Show();

signals:
    void OnSkipButtonClicked();
};

}  // namespace zovu::client
