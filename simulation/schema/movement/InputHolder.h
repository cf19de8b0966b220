#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// What a character is asked to do in this tick, by its player or its bot. Systems read this, never `Input`.
struct InputHolder {
    static constexpr Fixed64 kSteerBuffer = Fixed64::FromRaw(6553);  ///< the dead zone of `Left` and `Right`

    uint8_t MoveDirection = 0;      ///< packed by `MovementDirectionHelper`
    bool AttackWasPressed = false;  ///< went down in this tick
    bool ChargeAttack = false;      ///< held
    bool Jump = false;              ///< asked for in this tick
    bool Sprint = false;            ///< held

    /// Both leave the attack fields as they are.
    void SetInput(const FixedVector2& direction, bool jump, bool sprint);
    void SetInput(uint8_t packedDirection, bool jump, bool sprint);

    /// -1 to 1.
    Fixed64 Forward() const;
    bool Backward() const { return Forward() < 0; }
    /// 0 to 1.
    Fixed64 Left() const;
    Fixed64 Right() const;
    bool WantsLeft() const { return Left() > 0; }
    bool WantsRight() const { return Right() > 0; }
};
ZOVU_FIELDS(InputHolder, MoveDirection, AttackWasPressed, ChargeAttack, Jump, Sprint)
ZOVU_AUTHORABLE(InputHolder)

}  // namespace zovu::simulation
