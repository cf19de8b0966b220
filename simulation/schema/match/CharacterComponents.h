#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct ClipData;

struct PlayerID {
    PlayerSlot PlayerRef;
};
ZOVU_FIELDS(PlayerID, PlayerRef)
ZOVU_AUTHORABLE(PlayerID, PlayerRef)

/// Through this, systems fetch the input and the commands of a character's player.
struct PlayerLink {
    PlayerSlot Player;
};
ZOVU_FIELDS(PlayerLink, Player)
ZOVU_AUTHORABLE(PlayerLink, Player)

struct NickNameHolder {
    FixedString64 NickName;
};
ZOVU_FIELDS(NickNameHolder, NickName)
ZOVU_AUTHORABLE(NickNameHolder, NickName)

struct DeathState {
    bool IsDead = false;  ///< and waiting for a respawn
};
ZOVU_FIELDS(DeathState, IsDead)
ZOVU_AUTHORABLE(DeathState, IsDead)

/// Present while the character falls in from an air drop.
struct IsAirDrop {
    ConfigRef<CharacterMoverConfig> CharacterConfig;  ///< restored on landing
};
ZOVU_FIELDS(IsAirDrop, CharacterConfig)

struct IsBlockMoving {
    bool AllowVerticalDirection = false;
};
ZOVU_FIELDS(IsBlockMoving, AllowVerticalDirection)

/// The character dies on touching lava.
struct LavaReceiver {};
ZOVU_FIELDS(LavaReceiver)
ZOVU_AUTHORABLE(LavaReceiver)

/// Lava is applied on the next update.
struct IsContactWithLava {};
ZOVU_FIELDS(IsContactWithLava)

/// The character can finish a run.
struct FinishReceiver {};
ZOVU_FIELDS(FinishReceiver)
ZOVU_AUTHORABLE(FinishReceiver)

/// Removed again on respawn.
struct Finished {};
ZOVU_FIELDS(Finished)

struct AttackAnimationState {
    bool IsAnimating = false;
    ConfigRef<ClipData> AttackAnimation;
    Fixed64 TimeLapsed;  ///< seconds
};
ZOVU_FIELDS(AttackAnimationState, IsAnimating, AttackAnimation, TimeLapsed)
ZOVU_AUTHORABLE(AttackAnimationState, IsAnimating, AttackAnimation, TimeLapsed)

struct Status {
    int32_t DisconnectedTicks = 0;
};
ZOVU_FIELDS(Status, DisconnectedTicks)
ZOVU_AUTHORABLE(Status, DisconnectedTicks)

/// A melee hit on this entity counts as a hit.
struct Marketable {};
ZOVU_FIELDS(Marketable)
ZOVU_AUTHORABLE(Marketable)

}  // namespace zovu::simulation
