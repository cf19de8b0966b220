/*
 * Keeps the score of the ball modes in the singleton `SoccerPoints` and turns it into a win or a
 * loss for each player's character at the end. A trigger contact between a ball and a goal adds
 * the ball's points to the other team. Soccer and hockey share all of it and differ only in the
 * mode that `OnInit` compares.
 */
#include "simulation/match/modes/SoccerGameModeSystem.h"

#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/modes/ModeEvents.h"

namespace zovu::simulation {
namespace {

// Returns false and changes nothing unless the first entity is a ball that has not scored yet and
// the second a goal.
bool TryScore(SimFrame& frame, EntityHandle ballEntity, EntityHandle goalEntity) {
    auto* ball = frame.Find<SoccerBall>(ballEntity);
    const auto* goal = frame.Find<SoccerGoal>(goalEntity);
    if (!ball || !goal || ball->GoalIsScored) return false;

    auto& score = frame.GetOrAddSingleton<SoccerPoints>();
    // The goal belongs to the team that defends it. A ball worth 2 in the blue goal turns blue 1,
    // red 0 into blue 1, red 2.
    const bool isBlueGoal = goal->Team == Team::BlueTeam;
    (isBlueGoal ? score.RedTeamPoints : score.BlueTeamPoints) += ball->PointsCount;
    // A ball scores once, however many goal contacts follow.
    ball->GoalIsScored = true;
    frame.Log().Debug("A ball is in the {} goal: blue {}, red {}", isBlueGoal ? "blue" : "red", score.BlueTeamPoints,
                      score.RedTeamPoints);
    frame.Raise(EventOnSoccerBallGoal{goal->Team, score.BlueTeamPoints, score.RedTeamPoints});
    return true;
}

// The comparison is strict, so in a tie neither team leads, and a character with no team never
// does.
bool Leads(const SoccerPoints& score, Team team) {
    return (team == Team::BlueTeam && score.BlueTeamPoints > score.RedTeamPoints) ||
           (team == Team::RedTeam && score.RedTeamPoints > score.BlueTeamPoints);
}

}  // namespace

void SoccerGameModeSystem::OnInit(SimFrame& frame) {
    if (InitDataOf(frame).GameMode != mode_) return frame.DisableSystem(*this);
    frame.GetOrAddSingleton<SoccerPoints>();
}

void SoccerGameModeSystem::TriggerEnter(SimFrame& frame, const TriggerContact& contact) {
    // Either of the two may be the trigger of the contact, so both orders are tried.
    if (!TryScore(frame, contact.Trigger, contact.Other)) TryScore(frame, contact.Other, contact.Trigger);
}

void SoccerGameModeSystem::OnGameEnded(SimFrame& frame, GameController& /*gameController*/) {
    for (auto [entity, link, marker] : frame.Each<PlayerLink, TeamMarker>()) {
        if (Leads(frame.GetOrAddSingleton<SoccerPoints>(), marker.Team)) {
            frame.Raise(EventOnGameWin{link.Player});
        } else {
            frame.Raise(EventOnGameLoose{link.Player});
        }
    }
}

}  // namespace zovu::simulation
