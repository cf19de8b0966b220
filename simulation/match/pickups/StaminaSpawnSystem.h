/*
 * Plugs stamina into the shared pickup spawner: the base draws the spots and keeps the count,
 * while this class supplies the areas, the amount and the reaction to a pickup. It leaves the
 * base's position check as it is, so a drawn spot is accepted at once.
 */
#pragma once

#include "simulation/match/pickups/PickupSpawnSystem.h"
#include "simulation/schema/movement/MovementSignals.h"
#include "simulation/schema/movement/Pickups.h"

namespace zovu::simulation {

/// Stamina refills, on any map that has their spawner.
class StaminaSpawnSystem final : public PickupSpawnSystem<StaminaSpawnComponent>, public OnStaminaPickedUpSignal {
public:
    StaminaSpawnSystem() : PickupSpawnSystem("Stamina") {}

    void OnStaminaPickedUp(SimFrame& frame, EntityHandle staminaRef, EntityHandle characterRef) override;

private:
    // No mode is excluded, but the base's OnInit still disables the system when the spawner
    // singleton is missing.
    bool IsActiveGameMode(const SimFrame&) const override { return true; }
    const std::vector<SpawnArea>& Areas(const GameInitData& data) const override {
        return data.StaminaSpawnAreasData.SpawnAreas;
    }
    void SetAmount(SimFrame& frame, EntityHandle pickup, const StaminaSpawnComponent& spawner) const override;
};

}  // namespace zovu::simulation
