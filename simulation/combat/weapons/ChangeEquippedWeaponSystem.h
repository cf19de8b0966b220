#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "simulation/schema/combat/WeaponComponents.h"
#include "simulation/schema/combat/WeaponSignals.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/MatchSignals.h"

namespace zovu::simulation {

/// Gives a new character its starting weapons, and puts into its hand the one that the player selects.
class ChangeEquippedWeaponSystem final : public FilteredSystem<PlayerLink, WeaponInventory, EquippedWeapon>,
                                         public OnPlayerCharacterCreatedSignal,
                                         public OnChangeInventoryWeaponSignal,
                                         public ComponentRemovedSignal<WeaponInventory> {
public:
    void OnPlayerCharacterCreated(SimFrame& frame, EntityHandle character) override;
    void OnChangeInventoryWeapon(SimFrame& frame, EntityHandle character, uint8_t slot, EntityHandle weapon) override;
    void ComponentRemoved(SimFrame& frame, EntityHandle character, WeaponInventory& inventory) override;

    /// Fills the first slots with the map's starting set, or with its set for administrators.
    static void SetWeaponInventoryWeapons(SimFrame& frame, EntityHandle character, bool isAdmin);

private:
    void UpdateEntity(SimFrame& frame, EntityHandle character, PlayerLink& link, WeaponInventory& inventory,
                      EquippedWeapon& equipped) override;
};

}  // namespace zovu::simulation
