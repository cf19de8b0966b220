#pragma once

#include "client/shell/windows/MatchWindow.h"

namespace zovu::client {

/// Ends a match that the player has neither won nor lost: it pays nothing, and only leads back to the menu.
class EmptyLoseScreen : public MatchWindow {
    Q_OBJECT

public:
    EmptyLoseScreen() : MatchWindow(engine::UiLayer::Dialog) {}

    Q_INVOKABLE void Leave() const;
};

}  // namespace zovu::client
