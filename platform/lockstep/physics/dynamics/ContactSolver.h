#pragma once

#include <span>

#include "platform/lockstep/physics/geometry/Manifold.h"

namespace zovu::lockstep {

struct Motion {
    FixedVector3 Linear;
    FixedVector3 Angular;  ///< Radians per second.
};

struct SolverBody {
    FixedVector3 Center;
    Fixed64 Mass;
    FixedMatrix3 InverseInertia;      ///< In world space, for a mass of one.
    bool HasDiagonalInertia = false;  ///< Whether only the diagonal of the inverse inertia is not zero.
    Motion Velocity;
    Motion Travel;  ///< The result to move it by: its velocity before any bounce, plus the way out of overlaps.
};

/// What held a contact in the last tick, and is the first guess for this one. Impulses are divided by the pair's
/// reduced mass, which makes them speeds, equally precise for a ball and for a kart.
struct ContactImpulses {
    std::array<Fixed64, Manifold::kMaxPoints> Normal;
    FixedVector3 Friction;
    Fixed64 Twist;
};

/// Keeps the separation of each point of a manifold from going below zero.
struct ContactConstraint {
    SolverBody* First = nullptr;
    SolverBody* Second = nullptr;  ///< Null for a surface that nothing pushes.
    const Manifold* Patch = nullptr;
    ContactImpulses* Impulses = nullptr;
    FixedVector3 SurfaceCenter;
    Motion SurfaceVelocity;
    Fixed64 Friction;
    Fixed64 Restitution;
};

/// Solves the contacts of bodies that touch each other, by sequential impulses. Updates the bodies' Velocity and the
/// Impulses, and adds to their Travel, which must come in as zero.
void SolveContacts(std::span<SolverBody* const> bodies, std::span<const ContactConstraint> contacts, Fixed64 deltaTime);

}  // namespace zovu::lockstep
