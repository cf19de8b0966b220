/*
 * Runs the match as a state machine whose state and timers live in the frame's globals. While in
 * Start, Update marks players as ready from their commands and moves on once no entry is false.
 * Starting counts StartTimer down, and Running counts GameTimer up until it signals ForceGameEnd,
 * which ends the match and disables this system.
 */
#include "simulation/match/flow/GameControllerSystem.h"

#include "simulation/schema/Globals.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/match/MatchEvents.h"

namespace zovu::simulation {
namespace {

constexpr Fixed64 kCountdownSeconds = 3;

auto ReadyPlayers(SimFrame& frame) {
    return frame.Resolve(GlobalsOf(frame).ReadyPlayers);
}

void ReadReadyCommands(SimFrame& frame) {
    for (const PlayerSlot player : kPlayerSlots) {
        const auto* command = frame.Command<CommandPlayerIsReady>(player);
        // A command that names another slot than the one it was read from is ignored.
        if (command && command->PlayerRef == player) ReadyPlayers(frame).Set(player.Index(), true);
    }
}

void TryStart(SimFrame& frame) {
    // No entries at all also count as ready, since any_of over an empty range is false.
    if (std::ranges::any_of(ReadyPlayers(frame), [](const auto& entry) { return !entry.Value; })) return;

    GameController& controller = GlobalsOf(frame).GameController;
    if (InitDataOf(frame).WaitAllPlayersReady) {
        frame.Signal<OnGameStartingSignal>(controller);
        controller.State = GameState::Starting;
    } else {
        frame.Signal<OnGameStartedSignal>(controller);
        controller.State = GameState::Running;
    }
}

void UpdateStartTimer(SimFrame& frame) {
    _globals_& globals = GlobalsOf(frame);
    // Tested before the subtraction, so the match starts on the update after the timer has run
    // out.
    if (globals.StartTimer <= 0) {
        globals.GameController.State = GameState::Running;
        frame.Signal<OnGameStartedSignal>(globals.GameController);
        return frame.Raise(EventOnGameStarted{});
    }
    // A tick is raised when the whole second changes, and reports the timer rounded up. From 3,
    // the first step to just under 3 changes the floor from 3 to 2 and reports 3; later ones
    // report 2 and 1.
    const int secondBefore = FloorToInt(globals.StartTimer);
    globals.StartTimer -= frame.DeltaTime();
    if (FloorToInt(globals.StartTimer) != secondBefore)
        frame.Raise(EventOnStartingTimerTick{CeilToInt(globals.StartTimer)});
}

void TimerTick(SimFrame& frame) {
    const Fixed64 duration = InitDataOf(frame).GameDuration;
    Fixed64& timer = GlobalsOf(frame).GameController.GameTimer;
    // A duration of zero or less means that the clock never ends the match.
    if (duration > 0 && timer >= duration) return frame.Signal<ForceGameEndSignal>();

    const int secondBefore = FloorToInt(timer);
    timer += frame.DeltaTime();
    // Reports the whole seconds left: with a duration of 90, passing 60 gives 30.
    if (FloorToInt(timer) != secondBefore)
        frame.Raise(EventOnGameTimerTick{FloorToInt(Floor(duration) - Floor(timer))});
}

}  // namespace

void GameControllerSystem::OnInit(SimFrame& frame) {
    _globals_& globals = GlobalsOf(frame);
    frame.Allocate(globals.ReadyPlayers);
    globals.GameController.GameTimer = 0;
    globals.StartTimer = kCountdownSeconds;
    globals.GameMode = InitDataOf(frame).GameMode;
}

void GameControllerSystem::Update(SimFrame& frame) {
    switch (GlobalsOf(frame).GameController.State) {
        case GameState::Start: ReadReadyCommands(frame); return TryStart(frame);
        case GameState::Starting: return UpdateStartTimer(frame);
        case GameState::Running: return TimerTick(frame);
        case GameState::Ended: return;
    }
}

void GameControllerSystem::PlayerConnected(SimFrame& frame, PlayerSlot player) {
    // Without waiting, a player is entered as ready at once; otherwise the entry holds up the
    // start until the command comes.
    ReadyPlayers(frame).Set(player.Index(), !InitDataOf(frame).WaitAllPlayersReady);
}

void GameControllerSystem::PlayerDisconnected(SimFrame& frame, PlayerSlot player) {
    // The entry goes altogether, as a false one would hold up the start for a player who has left.
    ReadyPlayers(frame).Remove(player.Index());
}

void GameControllerSystem::ForceGameEnd(SimFrame& frame) {
    GameController& controller = GlobalsOf(frame).GameController;
    // Called directly so that State is already Ended when the signal and the event go out.
    OnGameEnded(frame, controller);
    frame.Signal<OnGameEndedSignal>(controller);
    frame.Raise(EventOnGameEnded{});
}

void GameControllerSystem::OnGameEnded(SimFrame& frame, GameController& gameController) {
    gameController.State = GameState::Ended;
    frame.DisableSystem(*this);
}

}  // namespace zovu::simulation
