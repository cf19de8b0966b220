/*
 * Spawn commands are checked for each player, and an accepted one creates the character from the
 * prototype, fills it from the join data, announces it and then places it. The two commands differ
 * in where the pose comes from: the subclass or the command itself. Placing also stores the pose
 * as the respawn position, so the character has somewhere to return to before it reaches any other
 * point.
 */
#include "simulation/match/spawn/PlayerSpawnSystem.h"

#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/RuntimePlayer.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/match/MatchEvents.h"
#include "simulation/schema/match/MatchSignals.h"
#include "simulation/schema/match/RespawnComponents.h"
#include "simulation/schema/movement/InputHolder.h"
#include "simulation/schema/steal/StealPlayerComponents.h"

namespace zovu::simulation {
namespace {

/// The player's spawn command of this tick, if it is to be obeyed.
template <class Command>
const Command* SpawnCommand(const SimFrame& frame, PlayerSlot player) {
    const auto* command = frame.Command<Command>(player);
    // Players can spawn only themselves, and only while they have no character. These refusals are
    // silent, since a repeated command is harmless; only missing join data is logged.
    if (!command || command->PlayerRef != player || CharacterOf(frame, player)) return nullptr;
    if (frame.PlayerData<RuntimePlayer>(player)) return command;

    frame.Log().Warning("Player {} cannot spawn before its join data has arrived", player);
    return nullptr;
}

void FillProgression(SimFrame& frame, StealPlayerProgressionComponent& progression, const RuntimePlayer& data) {
    progression.RebirthCount = data.RebirthCount;
    progression.MemesCollectionsMultiplier = data.MemesCollectionsMultiplier;
    progression.SlotsData = data.GetSlotsData(frame);
    progression.IsPurchasedAdditionalSlot = data.IsPurchasedAdditionalSlot;
    progression.Cash = data.Cash;
    progression.IsFirstGame = data.Steal_IsFirstGame;
    progression.LuckyBlockData = data.GetLuckyBlocksData(frame);
}

void Place(SimFrame& frame, EntityHandle character, const StartPose& pose) {
    // The respawn position is written before the signal below, so a listener finds both it and the
    // transform already set.
    frame.Get<RespawnPosition>(character).SetDataWithoutNotification(pose.Transform.Position, pose.Transform.Rotation,
                                                                     pose.IsAirDrop);
    frame.Get<EntityTransform>(character) = pose.Transform;
    if (pose.IsAirDrop) frame.Signal<AirDropStartSignal>(character);
}

}  // namespace

void PlayerSpawnSystem::OnInit(SimFrame& frame) {
    // In a mode that is not the subclass's own, the system is switched off at the start, so that
    // the subclasses for different modes do not each answer the same command.
    if (!IsActiveGameMode(frame)) frame.DisableSystem(*this);
}

void PlayerSpawnSystem::Update(SimFrame& frame) {
    for (const PlayerSlot player : kPlayerSlots) {
        if (SpawnCommand<CommandSpawnPlayerCharacter>(frame, player)) SpawnAtStart(frame, player);
    }
    // This pass checks again for an existing character, so a player who sends both commands in one
    // tick is spawned at the start and the second command is dropped.
    for (const PlayerSlot player : kPlayerSlots) {
        if (const auto* command = SpawnCommand<CommandSpawnPlayerCharacterAtPoint>(frame, player)) {
            SpawnAtPoint(frame, *command);
        }
    }
}

void PlayerSpawnSystem::PlayerDataSet(SimFrame& frame, PlayerSlot player) {
    frame.Raise(EventLocalPlayerDataSet{player});
}

// An override that does not call this version loses both the event and the signal.
void PlayerSpawnSystem::OnPlayerCharacterCreate(SimFrame& frame, EntityHandle character) {
    frame.Raise(EventPlayerCharacterCreated{character});
    frame.Signal<OnPlayerCharacterCreatedSignal>(character);
}

void PlayerSpawnSystem::SpawnAtStart(SimFrame& frame, PlayerSlot player) {
    const EntityHandle character = CreatePlayerCharacter(frame, player);
    // The character must exist first, because the subclass receives it when choosing the pose.
    Place(frame, character, GetStartSpawnPoint(frame, character, player));
}

void PlayerSpawnSystem::SpawnAtPoint(SimFrame& frame, const CommandSpawnPlayerCharacterAtPoint& command) {
    const EntityHandle character = CreatePlayerCharacter(frame, command.PlayerRef);
    // `Get` relies on `CreatePlayerCharacter` having added the storage. The points that the client
    // sent are copied into the frame, so they become part of the character's state.
    const auto visited = frame.Resolve(frame.Get<VisitedRespawnPointsStorage>(character).visitedRespawns);
    for (const FixedVector3& point : command.VisitedPoints) visited.Add(point);
    // `IsAirDrop` keeps its default of false, so a character spawned at a given point never starts
    // with an air drop.
    Place(frame, character, {.Transform = {command.SpawnPosition, command.SpawnRotation}});
}

EntityHandle PlayerSpawnSystem::CreatePlayerCharacter(SimFrame& frame, PlayerSlot player) {
    // The pointer is not tested here: `SpawnCommand` has already refused players without data, and
    // any new caller must do the same.
    const RuntimePlayer& data = *frame.PlayerData<RuntimePlayer>(player);
    const EntityHandle character = frame.Create(InitDataOf(frame).CharacterPrototype);
    frame.Set(character, PlayerID{player});
    frame.Set(character, PlayerLink{player});
    frame.Add<VisitedRespawnPointsStorage>(character);
    frame.Add<RespawnRequest>(character);
    frame.Add<RespawnPosition>(character);
    frame.Add<DeathState>(character);
    frame.Add<InputHolder>(character);
    frame.Set(character, NickNameHolder{FixedString64(data.PlayerName)});
    // The progression is not added here, so only a character whose prototype carries the component
    // receives the saved progress.
    if (auto* progression = frame.Find<StealPlayerProgressionComponent>(character)) {
        FillProgression(frame, *progression, data);
    }

    // This stays after the last component is set, because listeners may read them all. The
    // transform is not the start pose yet.
    OnPlayerCharacterCreate(frame, character);
    return character;
}

}  // namespace zovu::simulation
