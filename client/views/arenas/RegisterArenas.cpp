/*
 * Registers the view components of the arena modes with the engine's component registry, grouped
 * by mode, so that a caller needs one call and none of the view headers.
 */
#include "client/views/arenas/RegisterArenas.h"

#include "client/views/arenas/floor/FloorController.h"
#include "client/views/arenas/floor/FloorTile.h"
#include "client/views/arenas/hill/AddPointView.h"
#include "client/views/arenas/hill/KingOfTheHillFullPointsView.h"
#include "client/views/arenas/hill/KingRing.h"
#include "client/views/arenas/hill/PlayersTop.h"
#include "client/views/arenas/soccer/BallMarkers.h"
#include "client/views/arenas/soccer/SoccerBall.h"
#include "client/views/arenas/soccer/SoccerBallExtrasSpawner.h"
#include "client/views/arenas/soccer/SoccerGoal.h"
#include "client/views/arenas/soccer/SoccerPointsView.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

void RegisterArenas() {
    ZOVU_REGISTER_COMPONENT(SoccerBall);
    ZOVU_REGISTER_COMPONENT(SoccerBallArrow);
    ZOVU_REGISTER_COMPONENT(SoccerBallCircle);
    // The hockey puck's circle is registered among the soccer views, as Hockey has no group of its
    // own here.
    ZOVU_REGISTER_COMPONENT(HockeyPuckCircle);
    ZOVU_REGISTER_COMPONENT(SoccerBallExtrasSpawner);
    ZOVU_REGISTER_COMPONENT(SoccerGoal);
    ZOVU_REGISTER_COMPONENT(SoccerGoalEffector);
    ZOVU_REGISTER_COMPONENT(SoccerPointsView);

    ZOVU_REGISTER_COMPONENT(KingRing);
    ZOVU_REGISTER_COMPONENT(KingOfTheHillAddPointView);
    ZOVU_REGISTER_COMPONENT(KingOfTheHillFullPointsView);
    ZOVU_REGISTER_COMPONENT(PlayersTop);

    // These two work as a pair: FloorController calls InitializeTile on the tiles at its start,
    // and without that call a FloorTile has no colours and subscribes to no events.
    ZOVU_REGISTER_COMPONENT(FloorController);
    ZOVU_REGISTER_COMPONENT(FloorTile);
}

}  // namespace zovu::client
