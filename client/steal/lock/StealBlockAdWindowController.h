#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Follows the locking of the local base with the window below it and then an interstitial. The lock's timer stands
/// still until the ad is gone, whether it was watched, skipped or could not be shown.
class StealBlockAdWindowController : public engine::Component {
    Q_OBJECT

signals:
    /// By the player, with or without an ad.
    void OnWindowClosed();

private:
    void OnCreate() override;
    void HandleWindowClosed();
};

}  // namespace zovu::client
