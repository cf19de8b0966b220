#pragma once

#include "client/views/weapons/polled/PolledWeaponHud.h"
#include "platform/engine/ui/Properties.h"

namespace zovu::client {

/// How far the dash attack has reloaded.
class ReloadWeaponUIBehaviour : public PolledWeaponHud {
    Q_OBJECT
    ZOVU_PROPERTY(float, Fill, 1)

private:
    void Draw(const lockstep::SimFrame& frame, lockstep::EntityHandle character) override;
};

}  // namespace zovu::client
