/*
 * Decides who loses and who wins in the falling floor mode, driven by signals alone. A death
 * reaches OnEntityDeath, which reports the loss and, when one player is left and no bot, signals
 * the end of the game. That signal comes back to OnGameEnded, which names the winner. Both steps
 * count the living by DeathState, so the flag must be set before the death is signalled.
 */
#include "simulation/match/fallingfloor/FallingFloorGameModeSystem.h"

#include "platform/lockstep/bots/BotStateMachineAgent.h"
#include "simulation/match/Characters.h"
#include "simulation/match/fallingfloor/FallingFloorPlayerSpawnSystem.h"
#include "simulation/match/fallingfloor/FallingFloorTiles.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/match/MatchEvents.h"

namespace zovu::simulation {
namespace {

bool IsAnyBotAlive(const SimFrame& frame) {
    for (auto [entity, agent, state] : frame.Each<BotStateMachineAgent, DeathState>()) {
        if (!state.IsDead) return true;
    }
    return false;
}

/// None unless exactly one player is alive.
PlayerSlot LastPlayerAlive(const SimFrame& frame) {
    PlayerSlot survivor;
    for (auto [entity, link] : frame.Each<PlayerLink>()) {
        if (IsDead(frame, entity)) continue;
        // A second living player settles it: there is no last one yet.
        if (survivor) return {};
        survivor = link.Player;
    }
    return survivor;
}

}  // namespace

void FallingFloorGameModeSystem::OnInit(SimFrame& frame) {
    if (InitDataOf(frame).GameMode != GameMode::FallingFloor) frame.DisableSystem(*this);
}

// Takes the mode's other systems down with it, so OnInit has to test the mode only once.
void FallingFloorGameModeSystem::OnDisabled(SimFrame& frame) {
    frame.DisableSystem<FallingFloorSystem>();
    frame.DisableSystem<FallingFloorTileSystem>();
    frame.DisableSystem<FallingFloorPlayerSpawnSystem>();
}

void FallingFloorGameModeSystem::OnEntityDeath(SimFrame& frame, EntityHandle entity) {
    GameController& controller = GlobalsOf(frame).GameController;
    // Deaths before or after the running game cost nobody a loss and can't end it again.
    if (controller.State != GameState::Running) return;

    if (const auto* link = frame.Find<PlayerLink>(entity)) frame.Raise(EventOnGameLoose{link->Player});
    // With two players and a bot alive, one player's death changes nothing here; the bot's death
    // after that ends the game.
    if (!IsAnyBotAlive(frame) && LastPlayerAlive(frame)) frame.Signal<OnGameEndedSignal>(controller);
}

void FallingFloorGameModeSystem::OnGameEnded(SimFrame& frame, GameController& /*gameController*/) {
    frame.Raise(EventOnGameWin{LastPlayerAlive(frame)});
}

}  // namespace zovu::simulation
