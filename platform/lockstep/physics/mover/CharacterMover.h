#pragma once

#include "platform/lockstep/physics/PhysicsQueries.h"

namespace zovu::lockstep {

/// A mover is an upright capsule with its origin at the feet. Up is +Y. Speeds are in units per second.
struct CharacterMoverConfig : ConfigAsset {
    Fixed64 Radius = 0.4_fx;
    Fixed64 Height = 1.7_fx;
    Fixed64 MaxSlope = 50;        ///< Degrees. It slides off anything steeper.
    Fixed64 StepHeight = 0.3_fx;  ///< The highest edge that it walks onto; less than the radius.
    PhysicsLayerMask Layers;      ///< What it collides with and sets off.

    Fixed64 MaxSpeed = 6;
    Fixed64 Acceleration = 70;
    Fixed64 Braking = 70;  ///< When it is given no direction.
    Fixed64 AirAcceleration = 40;
    Fixed64 AirBraking = 15;

    Fixed64 Gravity = 28;
    Fixed64 JumpImpulse = 10;  ///< The upward speed that a jump gives.
    Fixed64 MaxFallSpeed = 40;
    Fixed64 MaxRiseSpeed = 20;

    /// From the feet to the centre of the capsule's lower sphere, which a floor's normal points at.
    FixedVector3 Offset() const { return {0, Radius, 0}; }

    void Validate(const AssetDatabase& assets) const override;
};
ZOVU_FIELDS(CharacterMoverConfig, Radius, Height, MaxSlope, StepHeight, Layers, MaxSpeed, Acceleration, Braking,
            AirAcceleration, AirBraking, Gravity, JumpImpulse, MaxFallSpeed, MaxRiseSpeed)

/// Hears once in a move of each shape that the mover touches. It may change the frame freely, the mover included.
class MoverCallbacks {
public:
    /// Called before the contact is resolved, with the character where it touches; of contacts that begin together
    /// the floor comes last. Returns false to pass through the shape.
    virtual bool MoverCollision(SimFrame& frame, EntityHandle character, const QueryHit& hit) = 0;

    /// Called at the end of the move.
    virtual void MoverTrigger(SimFrame& frame, EntityHandle character, const QueryHit& hit) = 0;

protected:
    ~MoverCallbacks() = default;
};

/// Walks, slides, falls and jumps an entity through the colliders. It needs a `ShapeCollider` only for others to meet.
struct CharacterMover {
    ConfigRef<CharacterMoverConfig> Config;  ///< None for the defaults.
    FixedVector3 Velocity;
    Fixed64 MaxSpeed;  ///< Along the ground. It starts as the config's.
    bool Grounded = false;

    const CharacterMoverConfig& Settings(const SimFrame& frame) const;

    /// Changes to another config and its maximum speed. The velocity stays.
    void Init(const SimFrame& frame, ConfigRef<CharacterMoverConfig> config);

    /// Advances the entity, whose mover this is, by one tick. Only the horizontal part of the direction counts, up to
    /// a length of one.
    void Move(SimFrame& frame, EntityHandle entity, const FixedVector3& direction, MoverCallbacks* callbacks = nullptr);

    /// Sets the vertical velocity, if grounded or told to ignore that. `Grounded` stays as it is until the next move.
    void Jump(const SimFrame& frame, bool ignoreGrounded = false, std::optional<Fixed64> impulse = std::nullopt);
};
ZOVU_FIELDS(CharacterMover, Config, Velocity, MaxSpeed, Grounded)
ZOVU_AUTHORABLE(CharacterMover, Config)

}  // namespace zovu::lockstep
