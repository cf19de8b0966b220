#pragma once

#include "client/views/weapons/WeaponDisplayData.h"
#include "client/views/weapons/polled/PolledWeaponHud.h"
#include "platform/engine/ui/Properties.h"

namespace zovu::client {

/// A button for one of the weapons that the character's template lists.
class InventoryWeaponSlotBehaviour : public PolledWeaponHud {
    Q_OBJECT
    /// From 1, as in commands.
    ZOVU_PROPERTY(int, Slot)
    ZOVU_PROPERTY(bool, HasWeapon)
    ZOVU_PROPERTY(bool, IsSelected)
    ZOVU_PROPERTY(QString, Icon)

public:
    struct Settings {
        int SlotIndex = 0;  ///< from 0
        ZOVU_RECORD(Settings, SlotIndex)
    };

    explicit InventoryWeaponSlotBehaviour(const Settings& settings) { SetSlot(settings.SlotIndex + 1); }

    Q_INVOKABLE void OnClick();
    const WeaponDisplayMapping* GetCurrentWeaponDisplayData() const;

private:
    void OnStart() override;
    void Draw(const lockstep::SimFrame& frame, lockstep::EntityHandle character) override;

    WeaponSpecRef spec_;
};

}  // namespace zovu::client
