#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// A modal window of a match. The `WindowManager` counts it for as long as it is shown.
class MatchWindow : public engine::View {
    Q_OBJECT

public:
    explicit MatchWindow(engine::UiLayer layer = engine::UiLayer::Window) : View(layer) {}

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

signals:
    void OnCloseRequested();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zovu::client
