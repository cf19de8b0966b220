#pragma once

#include "client/shell/windows/MatchWindow.h"

namespace zovu::client {

/// Tells the player that the base is locked, and that the coming ad costs no lock time.
class StealBlockAdWindowView : public MatchWindow {
    Q_OBJECT

public:
    Q_INVOKABLE void Close();

signals:
    /// By the player.
    void OnWindowClosed();
};

}  // namespace zovu::client
