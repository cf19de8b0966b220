#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Gives up the online place of a player who has not touched the controls for three minutes.
class InactivityTracker : public engine::Component {
public:
    void ResetInactivityTimer() { inactivityTimer_ = 0; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    float inactivityTimer_ = 0;
};

}  // namespace zovu::client
