/*
 * Declares the requests that players send into the simulation, each as a `SimCommand` with plain
 * data and a field list. The two that only touch a respawn component carry their own `Execute`;
 * the rest are data alone.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/lockstep/frame/TickInput.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

// A command acts for its sender alone, whichever player or character its fields name.

struct CommandChangeSkin : SimCommand {
    PlayerSlot PlayerRef;
    std::string SkinId;
};
ZOVU_FIELDS(CommandChangeSkin, PlayerRef, SkinId)

struct CommandPlayerIsReady : SimCommand {
    PlayerSlot PlayerRef;
};
ZOVU_FIELDS(CommandPlayerIsReady, PlayerRef)

struct CommandRespawnEntity : SimCommand {
    // Setting the request flag is all the command does, so a second one before the next respawn
    // pass changes nothing.
    EntityHandle EntityRef;

    /// Asks for the character's respawn.
    void Execute(SimFrame& frame) const;
};
ZOVU_FIELDS(CommandRespawnEntity, EntityRef)

struct CommandSetNewRespawnPosition : SimCommand {
    EntityHandle EntityRef;
    // A pose with the stored position but a new rotation is kept without an announcement.
    FixedVector3 NewRespawnPosition;
    FixedQuaternion NewRespawnRotation;

    /// Moves the character's respawn pose.
    void Execute(SimFrame& frame) const;
};
ZOVU_FIELDS(CommandSetNewRespawnPosition, EntityRef, NewRespawnPosition, NewRespawnRotation)

struct CommandStartAnimation : SimCommand {
    PlayerSlot PlayerRef;
    std::string AnimationName;
};
ZOVU_FIELDS(CommandStartAnimation, PlayerRef, AnimationName)

struct CommandShowEmoji : SimCommand {
    PlayerSlot PlayerRef;
    std::string EmojiName;
};
ZOVU_FIELDS(CommandShowEmoji, PlayerRef, EmojiName)

struct CommandSpawnPlayerCharacter : SimCommand {
    PlayerSlot PlayerRef;
};
ZOVU_FIELDS(CommandSpawnPlayerCharacter, PlayerRef)

/// Resumes a course at a saved point.
struct CommandSpawnPlayerCharacterAtPoint : SimCommand {
    PlayerSlot PlayerRef;
    FixedVector3 SpawnPosition;
    FixedQuaternion SpawnRotation;
    // Checkpoints are known by position, as in `VisitedRespawnPointsStorage`, not by handle.
    std::vector<FixedVector3> VisitedPoints;
};
ZOVU_FIELDS(CommandSpawnPlayerCharacterAtPoint, PlayerRef, SpawnPosition, SpawnRotation, VisitedPoints)

}  // namespace zovu::simulation
