/*
 * Spreads new characters over two teams and picks their start poses, for soccer and, with another
 * mode check, for hockey. `OnPlayerCharacterCreate` has to run before `GetStartSpawnPoint`, which
 * reads the team that it sets.
 */
#include "simulation/match/modes/SoccerPlayerSpawnSystem.h"

#include "simulation/combat/weapons/ChangeEquippedWeaponSystem.h"
#include "simulation/match/fallingfloor/FallingFloorPlayerSpawnSystem.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/modes/TeamComponents.h"

namespace zovu::simulation {
namespace {

// Counts blue as +1 and any other marker as -1. Two blue and one red give a lead of 1, so the
// newcomer turns red. A tie, and so the very first character, goes to blue.
Team SmallerTeam(const SimFrame& frame, EntityHandle newcomer) {
    int blueLead = 0;
    for (auto [entity, marker] : frame.Each<TeamMarker>()) {
        // The newcomer may already carry a marker, which must not weigh in its own choice.
        if (entity != newcomer) blueLead += marker.Team == Team::BlueTeam ? 1 : -1;
    }
    return blueLead > 0 ? Team::RedTeam : Team::BlueTeam;
}

}  // namespace

bool SoccerPlayerSpawnSystem::IsActiveGameMode(const SimFrame& frame) const {
    return InitDataOf(frame).GameMode == GameMode::Soccer;
}

StartPose SoccerPlayerSpawnSystem::GetStartSpawnPoint(SimFrame& frame, EntityHandle character, PlayerSlot player) {
    const Team team = frame.Get<TeamMarker>(character).Team;
    if (team == Team::None) {
        frame.Log().Warning("Team of the playerCharacter is None");
        return {};
    }
    for (auto [entity, grid] : frame.Each<TeamSpawnGrid>()) {
        if (grid.Team != team) continue;
        if (const std::optional<StartPose> pose = TakeGridPoint(frame, grid, character)) return *pose;
        // Only the first grid of the team is asked. If that one is full, the warning below and the
        // default pose follow.
        break;
    }
    frame.Log().Warning("The team of player {} has no free start point", player);
    return {};
}

void SoccerPlayerSpawnSystem::OnPlayerCharacterCreate(SimFrame& frame, EntityHandle character) {
    frame.Set(character, TeamMarker{SmallerTeam(frame, character)});
    // In the other modes the announcement does this.
    ChangeEquippedWeaponSystem::SetWeaponInventoryWeapons(frame, character, false);
}

bool HockeyPlayerSpawnSystem::IsActiveGameMode(const SimFrame& frame) const {
    return InitDataOf(frame).GameMode == GameMode::Hockey;
}

}  // namespace zovu::simulation
