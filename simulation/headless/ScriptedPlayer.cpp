/*
 * Turns a script into the stream of ticks that a client would send. The first tick carries only
 * the join data, the queued commands follow one by one, and the script gets its turn once the
 * match runs and its character exists.
 */
#include "simulation/headless/ScriptedPlayer.h"

#include "simulation/match/Characters.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/match/MatchCommands.h"

namespace zovu::simulation {

PlayerTick ScriptedPlayer::NextTick(const SimFrame& frame) {
    if (!std::exchange(hasJoined_, true)) return Join(frame);

    const EntityHandle character = CharacterOf(frame, player_);
    if (character && GlobalsOf(frame).GameController.State == GameState::Running) Play(frame, character);
    return hands_.TakeTick();
}

PlayerTick ScriptedPlayer::Join(const SimFrame& frame) {
    // These wait in the queue, as the join tick does not call TakeTick: the spawn leaves on the
    // second tick and the ready report on the third.
    hands_.Send(CommandSpawnPlayerCharacter{.PlayerRef = player_});
    hands_.Send(CommandPlayerIsReady{.PlayerRef = player_});
    return {.IsPresent = true, .PlayerData = GameSchema().EncodePlayerData(script_->JoinData(frame))};
}

void ScriptedPlayer::Play(const SimFrame& frame, EntityHandle character) {
    if (!IsDead(frame, character)) {
        ticksDead_ = 0;
        return script_->Play(frame, character, hands_);
    }
    // On Falling Floor a fall is final.
    const bool mayRespawn = GlobalsOf(frame).GameMode != GameMode::FallingFloor;
    // The test for equality sends one request per death, as the count runs on past it until the
    // character lives again.
    if (++ticksDead_ == kTicksPerSecond && mayRespawn) hands_.Send(CommandRespawnEntity{.EntityRef = character});
}

}  // namespace zovu::simulation
