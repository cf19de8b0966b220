#pragma once

#include "client/shell/settings/SettingsPanel.h"

namespace zovu::client {

/// The match's settings button and its window, which Escape also opens and closes. The settings are saved when the
/// match is left.
class UIGameSettings : public SettingsPanel {
    Q_OBJECT
    ZOVU_PROPERTY(bool, IsOpen)

public:
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();
    Q_INVOKABLE void Disconnect();

signals:
    /// The player wants to leave the match. Any ad for the occasion has been started.
    void OnDisconnectRequested();

protected:
    /// The button alone leaves the match to be played.
    bool CoversGame() const override { return IsOpen(); }

private:
    void OnUpdate() override;
};

}  // namespace zovu::client
