#pragma once

#include "platform/engine/ui/View.h"

namespace zovu::client {

/// A modal window of a match, which counts with the `WindowManager` while it is shown. Its object starts inactive.
class MatchWindow : public engine::View {
    Q_OBJECT

public:
    MatchWindow() : View(engine::UiLayer::Window) {}

    void Show();
    void Hide();

signals:
    void OnCloseRequested();
};

}  // namespace zovu::client
