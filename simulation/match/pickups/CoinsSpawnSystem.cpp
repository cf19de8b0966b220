#include "simulation/match/pickups/CoinsSpawnSystem.h"

#include "platform/lockstep/physics/PhysicsQueries.h"

namespace zovu::simulation {

bool CoinsSpawnSystem::CanBeCreated(const SimFrame& frame, const FixedVector3& position) const {
    constexpr Fixed64 kMaxHeight = 5;
    return Raycast(frame, position, FixedVector3::Down(), kMaxHeight, {.Flags = QueryFlags::Statics}).has_value();
}

void CoinsSpawnSystem::SetAmount(SimFrame& frame, EntityHandle pickup, const CoinsSpawnComponent& spawner) const {
    const CoinData data{frame.Asset(spawner.Config).CoinsAmount};
    frame.Set(pickup, CoinComponent{data.Amount});
}

}  // namespace zovu::simulation
