/*
 * Defines what the match tells its listeners, one struct per kind of event, with its id, its sync
 * mode and its payload. The ids share one number space with the other event headers: 65 and 67 to
 * 74 are held in `ReservedEvents.h`, and 76 to 78 and 96 belong to `ModeEvents.h`. A new kind
 * needs an unused id and an entry in `AddMatchTypes`.
 */
#pragma once

#include "platform/lockstep/frame/systems/EventQueue.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct EventOnEntityDeath {
    ZOVU_EVENT(63, kSynced);
    EntityHandle Entity;
};
ZOVU_FIELDS(EventOnEntityDeath, Entity)

struct EventOnEntityFinished {
    ZOVU_EVENT(64, kSynced);
    EntityHandle Entity;
};
ZOVU_FIELDS(EventOnEntityFinished, Entity)

struct EventOnChangeSkin {
    ZOVU_EVENT(75, kSynced);
    // Names the player only; the skin id travels in `CommandChangeSkin`.
    PlayerSlot PlayerRef;
};
ZOVU_FIELDS(EventOnChangeSkin, PlayerRef)

struct EventAirDropToggle {
    ZOVU_EVENT(79, kUnsynced);
    EntityHandle Entity;
    bool IsActive = false;
};
ZOVU_FIELDS(EventAirDropToggle, Entity, IsActive)

struct EventOnGameStarted {
    ZOVU_EVENT(84, kSynced);
};
ZOVU_FIELDS(EventOnGameStarted)

struct EventOnGameEnded {
    ZOVU_EVENT(85, kSynced);
};
ZOVU_FIELDS(EventOnGameEnded)

struct EventOnGameTimerTick {
    ZOVU_EVENT(86, kUnsynced);
    int32_t CurrentValue = 0;  ///< seconds
};
ZOVU_FIELDS(EventOnGameTimerTick, CurrentValue)

struct EventOnStartingTimerTick {
    ZOVU_EVENT(87, kUnsynced);
    int32_t CurrentValue = 0;  ///< seconds
};
ZOVU_FIELDS(EventOnStartingTimerTick, CurrentValue)

struct EventOnGameWin {
    ZOVU_EVENT(88, kSynced);
    PlayerSlot Player;
};
ZOVU_FIELDS(EventOnGameWin, Player)

struct EventOnGameLoose {
    ZOVU_EVENT(89, kSynced);
    PlayerSlot Player;
};
ZOVU_FIELDS(EventOnGameLoose, Player)

struct EventLocalPlayerDataSet {
    ZOVU_EVENT(90, kSynced);
    PlayerSlot PlayerRef;
};
ZOVU_FIELDS(EventLocalPlayerDataSet, PlayerRef)

struct EventPlayerCharacterCreated {
    ZOVU_EVENT(91, kSynced);
    EntityHandle EntityRef;
};
ZOVU_FIELDS(EventPlayerCharacterCreated, EntityRef)

struct EventRespawnPositionChanged {
    ZOVU_EVENT(94, kUnsynced);
    // The position alone; the signal that `SetData` sends right after this event also names the
    // character.
    FixedVector3 newPosition;
};
ZOVU_FIELDS(EventRespawnPositionChanged, newPosition)

struct EventOnRespawnEntity {
    ZOVU_EVENT(95, kSynced);
    EntityHandle Entity;
};
ZOVU_FIELDS(EventOnRespawnEntity, Entity)

struct EventCollideEffect {
    ZOVU_EVENT(97, kUnsynced);
    // A point, not a handle, so the effect does not depend on the entity's survival.
    FixedVector3 Point;
};
ZOVU_FIELDS(EventCollideEffect, Point)

struct EventOnVisitNewRespawnPoint {
    ZOVU_EVENT(102, kUnsynced);
    PlayerSlot player;
    // Identifies the checkpoint, since positions are what `VisitedRespawnPointsStorage` keeps.
    FixedVector3 visitedPoint;
};
ZOVU_FIELDS(EventOnVisitNewRespawnPoint, player, visitedPoint)

}  // namespace zovu::simulation
