/*
 * Decides where coins may appear, by casting a ray down from a drawn spot, and gives each new coin
 * its worth from the spawner's config.
 */
#include "simulation/match/pickups/CoinsSpawnSystem.h"

#include "platform/lockstep/physics/PhysicsQueries.h"

namespace zovu::simulation {

namespace {

constexpr Fixed64 kMaxHeightAboveGround = 5;

}  // namespace

bool CoinsSpawnSystem::CanBeCreated(const SimFrame& frame, const FixedVector3& position) const {
    return Raycast(frame, position, FixedVector3::Down(), kMaxHeightAboveGround, {.Flags = QueryFlags::Statics})
        .has_value();
}

bool SoccerCoinsSpawnSystem::CanBeCreated(const SimFrame& frame, const FixedVector3& position) const {
    // Triggers join the query so that one can hide the ground: with a trigger 2 below and ground 3
    // below, the base check accepts the spot and this one refuses it.
    const auto nearest = Raycast(frame, position, FixedVector3::Down(), kMaxHeightAboveGround,
                                 {.Flags = QueryFlags::Statics | QueryFlags::Triggers});
    return nearest && !nearest->IsTrigger;
}

void CoinsSpawnSystem::SetAmount(SimFrame& frame, EntityHandle pickup, const CoinsSpawnComponent& spawner) const {
    const CoinData data{frame.Asset(spawner.Config).CoinsAmount};
    frame.Set(pickup, CoinComponent{data.Amount});
}

}  // namespace zovu::simulation
