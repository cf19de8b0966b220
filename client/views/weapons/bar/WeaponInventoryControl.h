#pragma once

#include <array>

#include "platform/engine/async/Task.h"
#include "platform/engine/text/Term.h"
#include "platform/engine/ui/CellList.h"
#include "platform/engine/ui/Properties.h"
#include "platform/engine/ui/View.h"
#include "simulation/schema/combat/WeaponComponents.h"

namespace zovu::simulation {
struct EventWeaponCooldownChanged;
}

namespace zovu::client {

class WeaponInventoryWeaponUIControl;

/// One button of the bar.
struct WeaponInventoryActiveSlot {
    Q_GADGET
    ZOVU_CELL_FIELD(bool, HasWeapon)
    ZOVU_CELL_FIELD(QString, Icon)
    ZOVU_CELL_FIELD(bool, IsSelected)
    ZOVU_CELL_FIELD(QString, CooldownText)
    ZOVU_CELL_FIELD(float, CooldownFill)
};

/// The local player's weapon bar. It asks for a change and shows what the simulation answers; it also has the
/// controls of the weapon in hand shown. Slots are numbered from 1, and 0 is none.
class WeaponInventoryControl : public engine::View {
    Q_OBJECT
    ZOVU_LIST(WeaponInventoryActiveSlot, Slots)
    ZOVU_PROPERTY(bool, IsAllowed)
    /// Only where there are weapons to be had.
    ZOVU_PROPERTY(bool, ShowsEmptySlots)
    /// What the weapon that has just been drawn does.
    ZOVU_PROPERTY(engine::Term, Hint)
    ZOVU_PROPERTY(bool, IsHintShown)

public:
    Q_INVOKABLE void OnClick(int slot);

private:
    struct HeldWeapon {
        lockstep::EntityHandle Entity;
        lockstep::Fixed64 Cooldown;
    };

    void OnCreate() override;
    void OnStart() override;

    void ReadInventory(lockstep::EntityHandle character);
    void FillSlot(uint8_t slot, lockstep::EntityHandle weapon);
    void Select(uint8_t slot, const simulation::EquippedWeapon& equipped);
    void MarkSelected(uint8_t slot);
    void ShowCooldown(const simulation::EventWeaponCooldownChanged& event);
    engine::Task<> ShowHint(engine::Term hint);

    WeaponInventoryWeaponUIControl* panels_ = nullptr;
    std::array<HeldWeapon, simulation::WeaponInventory::kSlotCount> weapons_;
    engine::Task<> hint_;
};

}  // namespace zovu::client
