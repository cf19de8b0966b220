#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct CharacterEventsConfig;
struct PlatformControllerConfig;

enum class MovementState : int32_t { Walking, Running, Sprinting };
ZOVU_ENUM(MovementState, Walking, Running, Sprinting)

struct SprintController {
    MovementState State = MovementState::Walking;
    bool CanSprint = false;   ///< the character has a move direction in this tick
    Fixed64 PreviousStamina;  ///< as last told to the view side
    Fixed64 Stamina;          ///< 0 to `SprintConfig::MaxStamina`
};
ZOVU_FIELDS(SprintController, State, CanSprint, PreviousStamina, Stamina)
ZOVU_AUTHORABLE(SprintController, Stamina)

struct CharacterEventsController {
    bool IsFalling = false;
    ConfigRef<CharacterEventsConfig> Config;
};
ZOVU_FIELDS(CharacterEventsController, IsFalling, Config)
ZOVU_AUTHORABLE(CharacterEventsController, Config)

struct CheckIsGround {
    bool IsGround = false;  ///< at the last ground check
};
ZOVU_FIELDS(CheckIsGround, IsGround)
ZOVU_AUTHORABLE(CheckIsGround, IsGround)

/// A character's platform riding, climbing and double jump.
struct PlayerPlatformController {
    int32_t ClimbUpTicks = 0;
    int32_t DisconnectedTicks = 0;       ///< for which the player has been gone
    int32_t LastFrameCollided = 0;       ///< the tick of the last floor contact with a platform
    bool ClimbUp = false;                ///< a climb suspends ordinary movement
    bool CollidingWithPlatform = false;  ///< since the last platform follow
    bool HasDoubleJumped = false;
    bool HeadBlocked = false;
    ConfigRef<PlatformControllerConfig> Config;
    EntityHandle Entity;                    ///< the platform last touched; kept after leaving it, for the inertia
    EntityHandle EntityPlatform;            ///< the platform from which the climb started
    Fixed64 LastMovementCurveEvaluation;    ///< of the climb curve
    Fixed64 TimeFromPrevPlatformCollision;  ///< seconds since leaving the platform
    Fixed64 YMovementAccumulatedTime;       ///< seconds into the climb
    FixedVector3 ClimbUpPosition;           ///< where the ray that started the climb hit
    FixedVector3 LastPosition;              ///< of the platform at the last contact
    FixedVector3 LastVelocity;              ///< the platform's displacement per tick at the last contact
    FixedQuaternion PlatformDeltaRotation;  ///< its rotation per tick

    void ForgetPlatformMotion() {
        LastVelocity = {};
        PlatformDeltaRotation = {};
    }
};
ZOVU_FIELDS(PlayerPlatformController, ClimbUpTicks, DisconnectedTicks, LastFrameCollided, ClimbUp,
            CollidingWithPlatform, HasDoubleJumped, HeadBlocked, Config, Entity, EntityPlatform,
            LastMovementCurveEvaluation, TimeFromPrevPlatformCollision, YMovementAccumulatedTime, ClimbUpPosition,
            LastPosition, LastVelocity, PlatformDeltaRotation)
ZOVU_AUTHORABLE(PlayerPlatformController, Config, PlatformDeltaRotation, ClimbUpTicks, DisconnectedTicks)

}  // namespace zovu::simulation
