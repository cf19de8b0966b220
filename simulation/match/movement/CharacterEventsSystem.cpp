/*
 * Turns the state of the mover and the commands of a player into events. Falls are found by
 * comparing this tick with the flag kept in `CharacterEventsController`, while emotes are passed
 * on as they arrive.
 */
#include "simulation/match/movement/CharacterEventsSystem.h"

#include "simulation/schema/Globals.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/MatchCommands.h"
#include "simulation/schema/movement/MovementConfigs.h"
#include "simulation/schema/movement/MovementEvents.h"

namespace zovu::simulation {
namespace {

// The two commands are independent, so one tick can report both.
void ReportEmotes(SimFrame& frame, EntityHandle character, PlayerSlot player) {
    if (const auto* command = frame.Command<CommandStartAnimation>(player)) {
        frame.Raise(EventOnCharacterStartAnimation{character, command->AnimationName});
    }
    if (const auto* command = frame.Command<CommandShowEmoji>(player)) {
        frame.Raise(EventOnCharacterShowEmoji{character, command->EmojiName});
    }
}

void CheckFalling(SimFrame& frame, EntityHandle character, CharacterEventsController& events,
                  const CharacterMover& mover) {
    // Downward speed counts as positive here. With a threshold of 3, a vertical velocity of -2 is
    // not yet a fall, and -4 is one.
    const bool isFalling = !mover.Grounded && -mover.Velocity.Y > frame.Asset(events.Config).FallingSpeedThreshold;
    // Stores the new state and compares it with the old one in one step, so an event is raised
    // only on a change. A small hop that stays below the threshold raises neither event.
    if (std::exchange(events.IsFalling, isFalling) == isFalling) return;
    if (isFalling) {
        frame.Raise(EventOnCharacterFalling{character});
    } else {
        frame.Raise(EventOnCharacterLanded{character});
    }
}

}  // namespace

void CharacterEventsSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, CharacterEventsController& events,
                                         CharacterMover& mover) {
    if (GlobalsOf(frame).GameController.State == GameState::Ended) return frame.DisableSystem(*this);

    // Characters without a player link still report their falls, but have no commands to read.
    if (const auto* link = frame.Find<PlayerLink>(entity)) ReportEmotes(frame, entity, link->Player);
    CheckFalling(frame, entity, events, mover);
}

}  // namespace zovu::simulation
