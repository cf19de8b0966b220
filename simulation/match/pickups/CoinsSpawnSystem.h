#pragma once

#include "simulation/match/pickups/PickupSpawnSystem.h"
#include "simulation/schema/movement/MovementSignals.h"
#include "simulation/schema/movement/Pickups.h"

namespace zovu::simulation {

/// The coins of one mode. Their worth reaches the client in an event; the simulation keeps no balance.
class CoinsSpawnSystem : public PickupSpawnSystem<CoinsSpawnComponent>, public OnCoinPickedUpSignal {
public:
    void OnCoinPickedUp(SimFrame& frame, EntityHandle coinEntity) override { Consume(frame, coinEntity); }

protected:
    explicit CoinsSpawnSystem(GameMode mode) : PickupSpawnSystem("Coin"), mode_(mode) {}

    /// Only above solid ground, which a fallen tile no longer is.
    bool CanBeCreated(const SimFrame& frame, const FixedVector3& position) const override;

private:
    bool IsActiveGameMode(const SimFrame& frame) const override { return InitDataOf(frame).GameMode == mode_; }
    const std::vector<SpawnArea>& Areas(const GameInitData& data) const override {
        return data.CoinsSpawnAreasData.SpawnAreas;
    }
    void SetAmount(SimFrame& frame, EntityHandle pickup, const CoinsSpawnComponent& spawner) const override;

    GameMode mode_;
};

class FallingFloorCoinsSpawnSystem final : public CoinsSpawnSystem {
public:
    FallingFloorCoinsSpawnSystem() : CoinsSpawnSystem(GameMode::FallingFloor) {}
};

class SoccerCoinsSpawnSystem : public CoinsSpawnSystem {
public:
    SoccerCoinsSpawnSystem() : CoinsSpawnSystem(GameMode::Soccer) {}

protected:
    explicit SoccerCoinsSpawnSystem(GameMode mode) : CoinsSpawnSystem(mode) {}

private:
    /// Not where a static trigger lies between the spot and the ground below.
    bool CanBeCreated(const SimFrame& frame, const FixedVector3& position) const override;
};

class HockeyCoinsSpawnSystem final : public SoccerCoinsSpawnSystem {
public:
    HockeyCoinsSpawnSystem() : SoccerCoinsSpawnSystem(GameMode::Hockey) {}
};

class StealCoinsSpawnSystem final : public CoinsSpawnSystem {
public:
    StealCoinsSpawnSystem() : CoinsSpawnSystem(GameMode::Steal) {}

private:
    bool CanBeCreated(const SimFrame&, const FixedVector3&) const override { return true; }
};

}  // namespace zovu::simulation
