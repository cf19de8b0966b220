/*
 * Keeps the count of visited checkpoints and emits it at the start and after each visit. Each
 * visit is also passed to the platform at its position, which gives the reward. The provider on
 * the same object must be initialized before visits arrive, or no platform is found.
 */
#include "client/views/checkpoints/RespawnPointsVisitsCounter.h"

#include "client/session/SimEvents.h"
#include "client/views/SimMath.h"
#include "client/views/checkpoints/RespawnPlatform.h"
#include "client/views/checkpoints/RespawnPointsProvider.h"
#include "platform/engine/core/Log.h"
#include "simulation/schema/match/MatchEvents.h"

namespace zovu::client {

using namespace engine;
using simulation::EventOnVisitNewRespawnPoint;

void RespawnPointsVisitsCounter::Initialize(int initialIndex) {
    // Turns an index into a count: index 2 means that checkpoints 0 to 2 are done, so 3.
    visits_ = std::max(initialIndex + 1, 0);
    emit OnVisitRespawnPoint(visits_);
    // A predicted visit could be rolled back, but Visit has no way to undo its count or the coin.
    SubscribeLocal(this, &EventOnVisitNewRespawnPoint::player, &RespawnPointsVisitsCounter::Visit,
                   EventDelivery::Verified);
}

void RespawnPointsVisitsCounter::Visit(const EventOnVisitNewRespawnPoint& visit) {
    if (RespawnPlatform* platform = Object().Require<RespawnPointsProvider>().FindPlatform(visit.visitedPoint)) {
        platform->VisitPoint();
    } else {
        const QVector3D point = ToVector(visit.visitedPoint);
        Log::Error("[RespawnPointsVisitsCounter] Cant find respawn point in position ({}, {}, {})", point.x(),
                   point.y(), point.z());
    }
    // The visit counts even if no platform was found, so that the count keeps up with the
    // simulation.
    emit OnVisitRespawnPoint(++visits_);
}

}  // namespace zovu::client

#include "moc_RespawnPointsVisitsCounter.cpp"
