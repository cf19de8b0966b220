/*
 * Turns a wanted direction into a velocity and hands it to `MoverSweep`, which moves the entity
 * and writes the velocity and `Grounded` back. Those two carry over from tick to tick, so a `Jump`
 * takes effect in the `Move` that follows it.
 */
#include "platform/lockstep/physics/mover/CharacterMover.h"

#include "platform/lockstep/physics/mover/MoverSweep.h"

namespace zovu::lockstep {
namespace {

void Accelerate(CharacterMover& mover, const CharacterMoverConfig& config, const FixedVector3& heading,
                Fixed64 deltaTime) {
    const Fixed64 groundRate = heading == FixedVector3{} ? config.Braking : config.Acceleration;
    const Fixed64 airRate = heading == FixedVector3{} ? config.AirBraking : config.AirAcceleration;
    // Speed above the maximum is cut at once, not braked away.
    const FixedVector3 current = ClampLength(mover.Velocity.Horizontal(), mover.MaxSpeed);
    // Worked out before `Velocity` is overwritten below with a horizontal vector. Gravity acts on
    // the ground too: it sinks the capsule into the floor, where the sweep finds it and `Land`
    // zeroes the fall.
    const Fixed64 vertical =
        Clamp(mover.Velocity.Y - config.Gravity * deltaTime, -config.MaxFallSpeed, config.MaxRiseSpeed);
    mover.Velocity =
        MoveTowards(current, heading * mover.MaxSpeed, (mover.Grounded ? groundRate : airRate) * deltaTime);
    mover.Velocity.Y = vertical;
}

}  // namespace

void CharacterMoverConfig::Validate(const AssetDatabase& /*assets*/) const {
    if (Radius <= 0) throw ContentError("Radius: expected a number above 0");
    // At exactly two radii the capsule is a sphere; below that its half extent in `MoverSweep`
    // would be negative.
    if (Height < 2 * Radius) throw ContentError("Height: expected at least two radii");
    if (MaxSlope < 0 || MaxSlope > 80) throw ContentError("MaxSlope: expected 0 to 80 degrees");
}

const CharacterMoverConfig& CharacterMover::Settings(const SimFrame& frame) const {
    static const CharacterMoverConfig kDefaults;
    return Config ? frame.Asset(Config) : kDefaults;
}

void CharacterMover::Init(const SimFrame& frame, ConfigRef<CharacterMoverConfig> config) {
    Config = config;
    MaxSpeed = Settings(frame).MaxSpeed;
}

void CharacterMover::Move(SimFrame& frame, EntityHandle entity, const FixedVector3& direction,
                          MoverCallbacks* callbacks) {
    const CharacterMoverConfig& config = Settings(frame);
    const FixedVector3 heading = ClampLength(direction.Horizontal(), 1);
    Accelerate(*this, config, heading, frame.DeltaTime());
    MoverSweep(frame, entity, *this, config, heading, callbacks).Run();
}

void CharacterMover::Jump(const SimFrame& frame, bool ignoreGrounded, std::optional<Fixed64> impulse) {
    if (Grounded || ignoreGrounded) Velocity.Y = impulse.value_or(Settings(frame).JumpImpulse);
}

}  // namespace zovu::lockstep
