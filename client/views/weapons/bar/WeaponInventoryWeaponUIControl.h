#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Record.h"
#include "simulation/schema/combat/WeaponConfigs.h"

namespace zovu::client {

/// Its object holds the controls of one type of weapon, and is active while such a weapon is in hand.
class WeaponUI : public engine::Component {
public:
    struct Settings {
        simulation::WeaponType WeaponType = simulation::WeaponType::None;
        ZOVU_RECORD(Settings, WeaponType)
    };

    explicit WeaponUI(const Settings& settings) : settings_(settings) {}

    simulation::WeaponType WeaponType() const { return settings_.WeaponType; }
    void SwitchVisibility(bool visible) { Object().SetActive(visible); }

private:
    Settings settings_;
};

/// Shows at most one of the panels below it.
class WeaponInventoryWeaponUIControl : public engine::Component {
public:
    void SwitchWeaponUI(simulation::WeaponType type);
};

}  // namespace zovu::client
