#pragma once

#include "client/views/weapons/polled/PolledWeaponHud.h"
#include "platform/engine/ui/Properties.h"

namespace zovu::client {

/// Marks which of the weapons that the character's template lists is in hand.
class InventoryUIManager : public PolledWeaponHud {
    Q_OBJECT
    /// From 1; 0 for none.
    ZOVU_PROPERTY(int, SelectedSlot)

private:
    void Draw(const lockstep::SimFrame& frame, lockstep::EntityHandle character) override;
};

}  // namespace zovu::client
