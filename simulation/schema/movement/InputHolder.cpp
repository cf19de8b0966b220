/*
 * Stores a tick's movement input as one packed direction byte and unpacks it on each read.
 */
#include "simulation/schema/movement/InputHolder.h"

#include "simulation/schema/Input.h"

namespace zovu::simulation {

using MovementDirectionHelper::UnpackDirectionFromByte;

void InputHolder::SetInput(const FixedVector2& direction, bool jump, bool sprint) {
    SetInput(MovementDirectionHelper::PackDirectionToByte(direction), jump, sprint);
}

void InputHolder::SetInput(uint8_t packedDirection, bool jump, bool sprint) {
    MoveDirection = packedDirection;
    Jump = jump;
    Sprint = sprint;
}

Fixed64 InputHolder::Forward() const {
    // Forward has no dead zone, unlike the sides.
    return UnpackDirectionFromByte(MoveDirection).Y;
}

Fixed64 InputHolder::Left() const {
    const Fixed64 left = -UnpackDirectionFromByte(MoveDirection).X;
    // A lean of exactly the buffer counts as none, and one beyond it is returned whole, not
    // reduced by the buffer.
    return left > kSteerBuffer ? left : 0;
}

Fixed64 InputHolder::Right() const {
    const Fixed64 right = UnpackDirectionFromByte(MoveDirection).X;
    return right > kSteerBuffer ? right : 0;
}

}  // namespace zovu::simulation
