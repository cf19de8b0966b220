/*
 * Runs the King of the Hill rules from setup to result. In its own mode it builds one holder
 * entity with the path points and ring lists, and in others it switches itself off. Point changes
 * are checked against the winning score, which only signals the end; the winner is worked out when
 * the end of the game is signalled.
 */
#include "simulation/match/modes/KingOfTheHillGameModeSystem.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/bots/PathComponents.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/modes/KingOfTheHill.h"

namespace zovu::simulation {
namespace {

/// Bots are told nothing.
template <class Event>
void Announce(SimFrame& frame, EntityHandle character) {
    if (const PlayerSlot player = PlayerOf(frame, character)) frame.Raise(Event{player});
}

}  // namespace

void KingOfTheHillGameModeSystem::OnInit(SimFrame& frame) {
    if (InitDataOf(frame).GameMode != GameMode::KingOfTheHill) return frame.DisableSystem(*this);

    const EntityHandle holder = frame.Create();
    const auto pathPoints = frame.Allocate(frame.Add<PathPointsHolder>(holder).PathPoints);
    for (auto [entity, point, transform] : frame.Each<PathPointLite, EntityTransform>()) {
        pathPoints.Set(entity, transform.Position);
    }
    auto& positions = frame.Add<KingRingPositions>(holder);
    frame.Allocate(positions.BlockPositions);
    frame.Allocate(positions.OccupiedPosition);
    const auto freePositions = frame.Allocate(positions.FreePositions);
    // Every ring position starts out free, while the blocked and occupied lists receive no entries
    // here.
    for (auto [entity, position] : frame.Each<KingRingPosition>()) freePositions.Add(entity);
    frame.Allocate(frame.Add<KingRingsHolder>(holder).ActiveKingRings);
}

void KingOfTheHillGameModeSystem::OnGameStarted(SimFrame& frame, GameController& /*gameController*/) {
    frame.Signal<UnBlockAllMovingSignal>();
}

void KingOfTheHillGameModeSystem::OnKingOfTheHillPointsChanged(SimFrame& frame, EntityHandle /*entity*/,
                                                               uint32_t points) {
    // Reaching the score exactly is enough.
    if (points >= KingOfTheHillConfigOf(frame).PointsToWinn) frame.Signal<ForceGameEndSignal>();
}

void KingOfTheHillGameModeSystem::OnGameEnded(SimFrame& frame, GameController& /*gameController*/) {
    uint32_t best = 0;
    EntityHandle leader;
    for (auto [entity, receiver] : frame.Each<KingRingReceiver>()) {
        const bool takesTheLead = receiver.Points > best;
        // Each receiver is told of its loss as soon as it is beaten, in a single pass. With 3, 5
        // and 5 points the second displaces the first, the third only ties and loses, and the
        // second wins. Leading takes more than zero points, so if nobody scored, all of them lose.
        Announce<EventOnGameLoose>(frame, takesTheLead ? std::exchange(leader, entity) : entity);
        best = std::max(best, receiver.Points);
    }
    Announce<EventOnGameWin>(frame, leader);
    // Switched off once the results are out.
    frame.DisableSystem(*this);
}

}  // namespace zovu::simulation
