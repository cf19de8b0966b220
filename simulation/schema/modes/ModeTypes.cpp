/*
 * Registers the king-of-the-hill and soccer types with the schema builder, all at once and
 * whatever mode is played.
 */
#include "simulation/schema/TypeLists.h"
#include "simulation/schema/modes/KingOfTheHill.h"
#include "simulation/schema/modes/ModeEvents.h"
#include "simulation/schema/modes/TeamComponents.h"

namespace zovu::simulation {

void AddModeTypes(SchemaBuilder& builder) {
    builder.AddAssets<KingOfTheHillConfig>();
    // `Team` is no component, only the type of a field, and so is not listed; `TeamMarker` is what
    // an entity carries.
    builder.AddComponents<TeamMarker, TeamSpawnGrid, GridSpawnPoint, SoccerBall, SoccerGoal, SoccerPoints,
                          KingOfTheHillConfigHolder, KingRing, KingRingPosition, KingRingPositionBlocker,
                          KingRingPositions, KingRingReceiver, KingRingsHolder>();
    builder.AddEvents<EventKingOfTheHillPointsChanged, EventKingRingTimerTick, EventToggleKingRingActivity,
                      EventOnSoccerBallGoal>();
}

}  // namespace zovu::simulation
