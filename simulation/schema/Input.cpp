/*
 * Squeezes a tick's controls into one integer, with the direction in the low byte and a bit for
 * each button above it, and turns directions into bytes and back.
 */
#include "simulation/schema/Input.h"

#include "platform/lockstep/math/FixedMath.h"

namespace zovu::simulation {

namespace {

// The buttons lie above the direction's byte.
constexpr PackedInput kJumpBit = 1 << 8;
constexpr PackedInput kSprintBit = 2 << 8;
constexpr PackedInput kChargeAttackBit = 4 << 8;

constexpr int kDirectionSteps = 254;
// One step of a full turn split into `kDirectionSteps`; the two constants must change together.
constexpr Fixed64 kDirectionStep = Fixed64::FromRaw(1621);  // radians

}  // namespace

PackedInput Input::Pack() const {
    return Direction | (Jump.IsDown ? kJumpBit : 0) | (Sprint.IsDown ? kSprintBit : 0) |
           (ChargeAttack.IsDown ? kChargeAttackBit : 0);
}

Input Input::Unpack(PackedInput packed) {
    return {.Direction = static_cast<uint8_t>(packed),
            .ChargeAttack = {.IsDown = (packed & kChargeAttackBit) != 0},
            .Jump = {.IsDown = (packed & kJumpBit) != 0},
            .Sprint = {.IsDown = (packed & kSprintBit) != 0}};
}

uint8_t MovementDirectionHelper::PackDirectionToByte(const FixedVector2& direction) {
    if (direction == FixedVector2{}) return 0;
    const Fixed64 turns = (Atan2(direction.Y, direction.X) + kPi) / (kPi * 2);
    // Adding 1 keeps 0 free for no direction. An angle of 0 is half a turn from -pi, giving 127 +
    // 1 = 128, and pi gives 254 + 1 = 255.
    return static_cast<uint8_t>(FloorToInt(turns * kDirectionSteps) + 1);
}

FixedVector2 MovementDirectionHelper::UnpackDirectionFromByte(uint8_t packed) {
    if (packed == 0) return {};
    const Fixed64 angle = kDirectionStep * (packed - 1) - kPi;
    return {Cos(angle), Sin(angle)};
}

uint8_t MovementDirectionHelper::InvertPackedDirection(uint8_t packed) {
    // Negation wraps to 256 - packed, which mirrors the angle: 191 (about 90 degrees) becomes 65
    // (about -90), while 128 and 0 stay.
    return static_cast<uint8_t>(-packed);
}

}  // namespace zovu::simulation
