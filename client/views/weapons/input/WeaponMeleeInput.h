#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// While it is enabled the attack button shows.
class WeaponMeleeInput : public engine::Component {
private:
    void OnEnable() override { ShowAttackButton(true); }
    void OnDisable() override { ShowAttackButton(false); }

    static void ShowAttackButton(bool shown);
};

}  // namespace zovu::client
