/*
 * Hands a leaving player's character over to the bot state machine without creating a new entity.
 * When the signal arrives, the quota, the character and the mode are checked, the link to the
 * player is removed, and then the components for a bot in this mode are added. AISystem finds the
 * character from then on by its BotStateMachineAgent.
 */
#include "simulation/bots/BotsReplaceSystem.h"

#include "platform/lockstep/bots/BotStateMachine.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/bots/BotComponents.h"
#include "simulation/schema/bots/PathComponents.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/match/GameMode.h"

namespace zovu::simulation {
namespace {

void ConvertPlayerIntoBot(SimFrame& frame, EntityHandle character, GameMode mode) {
    frame.Add<BotStateMachineAgent>(character);
    frame.Add<BotBlackboard>(character);
    if (mode == GameMode::Soccer || mode == GameMode::Hockey) {
        frame.Add<SoccerPathHolder>(character);
        frame.Add<MovePositionTarget>(character);
    } else if (mode == GameMode::KingOfTheHill) {
        frame.Add<MovePositionTarget>(character);
        frame.Add<PathTargetHolder>(character);
        frame.Add<PathKing>(character);
    } else {
        // The course nodes fetch PathHolder with Get, so a bot that runs them has to have one.
        frame.Add<PathHolder>(character);
    }
    ++GlobalsOf(frame).BotsCount;
    ++GlobalsOf(frame).ReplacedPlayersCount;
}

}  // namespace

void BotsReplaceSystem::PlayerDisconnected(SimFrame& frame, PlayerSlot player) {
    const GameInitData& map = InitDataOf(frame);
    // With a maximum of 2, the counts 0 and 1 pass and a third replacement is refused.
    const bool isAllowed = GlobalsOf(frame).ReplacedPlayersCount < map.BotsSpawnData.MaxReplacedPlayers;
    const EntityHandle character = CharacterOf(frame, player);
    if (!isAllowed || !character || map.GameMode == GameMode::Steal) return;

    frame.Remove<PlayerLink>(character);
    ConvertPlayerIntoBot(frame, character, map.GameMode);
}

}  // namespace zovu::simulation
