#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// While it is enabled the player can sprint, and the sprint button shows.
class WeaponSprintInput : public engine::Component {
public:
    bool GetSprintInput() const;

private:
    void OnEnable() override { ChangeSprintButtonVisibility(true); }
    void OnDisable() override { ChangeSprintButtonVisibility(false); }
    static void ChangeSprintButtonVisibility(bool visible);
};

}  // namespace zovu::client
