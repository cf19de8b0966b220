#pragma once

#include "platform/lockstep/frame/ButtonState.h"
#include "platform/lockstep/frame/TickInput.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// A player's controls for one tick.
struct Input {
    static constexpr Fixed64 kSteerBuffer = Fixed64::FromRaw(6553);

    uint8_t Direction = 0;  ///< packed by `MovementDirectionHelper`
    ButtonState ChargeAttack;
    ButtonState Jump;
    ButtonState Sprint;

    /// Of a button only `IsDown` travels; each peer works out the presses and releases.
    PackedInput Pack() const;
    static Input Unpack(PackedInput packed);
};
ZOVU_FIELDS(Input, Direction, ChargeAttack, Jump, Sprint)

/// A direction on the ground in one byte: 0 for none, else 1 to 255 for the angle from -pi to pi.
namespace MovementDirectionHelper {

/// The vector's length does not matter.
uint8_t PackDirectionToByte(const FixedVector2& direction);
/// A unit vector, or zero.
FixedVector2 UnpackDirectionFromByte(uint8_t packed);
/// Swaps forward and backward, and keeps left and right.
uint8_t InvertPackedDirection(uint8_t packed);

}  // namespace MovementDirectionHelper

}  // namespace zovu::simulation
