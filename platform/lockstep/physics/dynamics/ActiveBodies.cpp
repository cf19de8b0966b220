#include "platform/lockstep/physics/dynamics/ActiveBodies.h"

#include "platform/lockstep/physics/PhysicsScene.h"

namespace zovu::lockstep {
namespace {

constexpr Fixed64 kMaxSpeed = 150;
constexpr Fixed64 kMaxSpin = 60;  // radians per second
constexpr Fixed64 kMinInertia = 0.002_fx;

/// How a collider's shapes lie about the centre of mass.
struct Extent {
    FixedVector3 Half = FixedVector3::One() * 0.5_fx;
    bool IsBall = true;
};

/// How far a shape reaches along each of the axes, as `PlacedShape::Reach` gives it.
FixedVector3 ReachAlong(const PlacedShape& placed, const FixedMatrix3& axes) {
    if (!std::ranges::equal(placed.Rotation.Axes, axes.Axes)) {
        return {placed.Reach(axes.Axes[0]), placed.Reach(axes.Axes[1]), placed.Reach(axes.Axes[2])};
    }
    // Turned as the axes are, the shape meets them through the products of the axes with each other, of which
    // three pairs are alike, since a rounded dot product does not depend on the order of its factors.
    const auto dot = [&axes](int a, int b) { return Abs(RoundedDot(axes.Axes[a], axes.Axes[b])); };
    const Fixed64 xy = dot(0, 1);
    const Fixed64 xz = dot(0, 2);
    const Fixed64 yz = dot(1, 2);
    const FixedVector3& half = placed.HalfExtents;
    return {RoundedDot({dot(0, 0), xy, xz}, half) + placed.Radius,
            RoundedDot({xy, dot(1, 1), yz}, half) + placed.Radius,
            RoundedDot({xz, yz, dot(2, 2)}, half) + placed.Radius};
}

/// A lone sphere about the centre of mass, whose extent does not depend on how the body turns.
const PlacedShape* LoneBallOf(std::span<const SceneShape> shapes, const ActiveBody& body) {
    if (shapes.size() != 1) return nullptr;
    const PlacedShape& only = shapes.front().Placed;
    return only.Type == ShapeType::Sphere && only.Center == body.Solver.Center ? &only : nullptr;
}

Extent ExtentOf(std::span<const SceneShape> shapes, const ActiveBody& body, const FixedMatrix3& rotation) {
    if (shapes.empty()) return {};
    if (const PlacedShape* ball = LoneBallOf(shapes, body)) return {FixedVector3::One() * ball->Radius, true};
    FixedVector3 half;
    for (const SceneShape& shape : shapes) {
        const PlacedShape& placed = shape.Placed;
        const FixedVector3 reach = ReachAlong(placed, rotation);
        const FixedVector3 offset = placed.Center - body.Solver.Center;
        half = Max(half, offset == FixedVector3{} ? reach : Abs(rotation.Unrotate(offset)) + reach);
    }
    return {half, false};
}

/// Of a solid ball, or else of the box about the shapes, for a mass of one.
FixedVector3 UnitInertia(const Extent& extent) {
    const FixedVector3 square = Scale(extent.Half, extent.Half);
    if (extent.IsBall) return square * 0.4_fx;
    return FixedVector3{square.Y + square.Z, square.X + square.Z, square.X + square.Y} * 0.33333_fx;
}

bool IsSameOnEveryAxis(const FixedVector3& inertia) {
    return inertia.X == inertia.Y && inertia.Y == inertia.Z;
}

FixedMatrix3 WorldInverseInertia(const FixedVector3& inertia, const FixedMatrix3& rotation) {
    // What is the same on every axis is the same however the body turns, and turning it there and back would only
    // add rounding that couples its spins.
    if (IsSameOnEveryAxis(inertia)) {
        const Fixed64 inverse = 1 / Max(inertia.X, kMinInertia);
        return {{FixedVector3{inverse, 0, 0}, FixedVector3{0, inverse, 0}, FixedVector3{0, 0, inverse}}};
    }
    FixedMatrix3 scaled;
    for (int axis = 0; axis < 3; ++axis)
        scaled.Axes[axis] = RoundedScale(rotation.Axes[axis], 1 / Max(inertia[axis], kMinInertia));
    return {{scaled * rotation.Row(0), scaled * rotation.Row(1), scaled * rotation.Row(2)}};
}

/// All that a body's inertia in the world and its arm follow from, where its shapes are those of a compound alone:
/// the compound is an asset of the session, and a shape's place about the centre of mass does not change as the
/// body moves without turning, since fixed-point sums do not round.
struct MassKey {
    FixedQuaternion Rotation;
    ConfigRef<CompoundShape> Compound;
    size_t ShapeCount = 0;
    FixedVector3 CenterOfMass;
    FixedVector3 Inertia;
    Fixed64 Mass;
    bool FreezeRotation = false;

    bool operator==(const MassKey&) const = default;
};

struct PreparedMass {
    MassKey Key;
    FixedMatrix3 InverseInertia;
    Fixed64 Arm;
};

/// Each body's mass as the last step that prepared it found it, by entity index. Most bodies do not turn in most
/// steps. An entry serves only a body whose key is the same in every field, and so gives what working it out anew
/// would give, whatever frames, rollbacks or entities used the entry before.
struct MassMemory {
    std::vector<std::optional<PreparedMass>> ByIndex;

    std::optional<PreparedMass>& For(EntityHandle entity) {
        const size_t index = entity.Index % kMaxEntities;
        if (index >= ByIndex.size()) ByIndex.resize(index + 1);
        return ByIndex[index];
    }
};

/// Finds the body's inertia, and returns the longest arm by which turning moves its surface.
Fixed64 PrepareMass(ActiveBody& active, const PhysicsScene& scene, const ShapeCollider* collider, MassMemory& memory) {
    const DynamicBody& body = *active.Body;
    active.Solver.Mass = Max(body.Mass, 0.001_fx);
    const std::span<const SceneShape> shapes = scene.ShapesOf(active.Entity);
    const bool isMemorable = collider && !collider->AddedShapes;
    // A ball about the centre of mass whose inertia is alike on every axis has the same mass however it turns.
    const bool turnsAlike = body.CenterOfMass == FixedVector3{} && LoneBallOf(shapes, active) &&
                            (body.Inertia == FixedVector3{} || IsSameOnEveryAxis(body.Inertia));
    const MassKey key{turnsAlike ? FixedQuaternion{} : active.Transform->Rotation,
                      collider ? collider->Compound : ConfigRef<CompoundShape>{},
                      shapes.size(),
                      body.CenterOfMass,
                      body.Inertia,
                      body.Mass,
                      body.FreezeRotation};
    std::optional<PreparedMass>& memo = memory.For(active.Entity);
    if (isMemorable && memo && memo->Key == key) {
        active.Solver.InverseInertia = memo->InverseInertia;
        return memo->Arm;
    }

    // Such a ball needs no matrix of its turn. For any other body the scene has most often placed the shapes from the
    // pose as it is now, and so has made the matrix already.
    const FixedMatrix3* turn = turnsAlike ? nullptr : scene.TurnOf(active.Entity);
    const FixedMatrix3 rotation =
        turn ? *turn : (turnsAlike ? FixedMatrix3{} : FixedMatrix3::FromRotation(active.Transform->Rotation));
    const Extent extent = ExtentOf(shapes, active, rotation);
    const FixedVector3 inertia =
        body.Inertia == FixedVector3{} ? UnitInertia(extent) : body.Inertia / active.Solver.Mass;
    active.Solver.InverseInertia =
        body.FreezeRotation ? FixedMatrix3{{{}, {}, {}}} : WorldInverseInertia(inertia, rotation);
    const Fixed64 arm = extent.IsBall ? 0 : extent.Half.Length();
    if (isMemorable) memo = PreparedMass{key, active.Solver.InverseInertia, arm};
    return arm;
}

bool IsDiagonal(const FixedMatrix3& matrix) {
    const auto& [right, up, forward] = matrix.Axes;
    return right.Y == 0 && right.Z == 0 && up.X == 0 && up.Z == 0 && forward.X == 0 && forward.Y == 0;
}

bool IsPushed(const DynamicBody& body) {
    constexpr FixedVector3 kZero;
    return body.Force != kZero || body.Torque != kZero || body.LinearImpulse != kZero || body.AngularImpulse != kZero;
}

void ClearForces(DynamicBody& body) {
    body.Force = body.Torque = body.LinearImpulse = body.AngularImpulse = {};
}

/// The velocity after a step's drag, clamped as `ClampLength` does, and its length.
[[gnu::always_inline]] inline std::pair<FixedVector3, Fixed64> Damped(const FixedVector3& velocity, Fixed64 drag,
                                                                      Fixed64 deltaTime, Fixed64 limit) {
    const FixedVector3 damped = RoundedScale(velocity, Clamp01(1 - drag * deltaTime));
    const Fixed64 lengthSquared = damped.LengthSquared();
    if (lengthSquared > limit * limit || limit == 0) {
        const FixedVector3 clamped = damped.Normalized() * limit;
        return {clamped, clamped.Length()};
    }
    return {damped, Sqrt(lengthSquared)};
}

}  // namespace

void ActiveBody::Advance(Fixed64 deltaTime) {
    Body->Velocity = Solver.Velocity.Linear;
    Body->AngularVelocity = Solver.Velocity.Angular;

    const FixedVector3 halfTurn = RoundedScale(Solver.Travel.Angular, deltaTime / 2);
    if (halfTurn != FixedVector3{}) {
        // The last component is the start of the series that makes the turn exact, which a fast ball needs.
        const FixedQuaternion turn{halfTurn.X, halfTurn.Y, halfTurn.Z, 1 - RoundedDot(halfTurn, halfTurn) / 3};
        Transform->Rotation = (turn * Transform->Rotation).Normalized();
    }
    Transform->Position = Solver.Center + RoundedScale(Solver.Travel.Linear, deltaTime);
    if (Body->CenterOfMass != FixedVector3{}) Transform->Position -= Transform->Rotation * Body->CenterOfMass;
}

ActiveBodies::ActiveBodies(SimFrame& frame) : frame_(frame) {
    for (auto [entity, transform, body] : frame.Each<EntityTransform, DynamicBody>()) {
        if (body.IsKinematic) {
            ClearForces(body);
            body.WakeUp();
        } else {
            bodies_.push_back({entity, &transform, &body});
        }
    }
}

void ActiveBodies::ApplyForces() {
    const PhysicsScene& scene = PhysicsScene::Of(frame_);
    MassMemory& memory = frame_.Context().Extension<MassMemory>();
    const Fixed64 deltaTime = frame_.DeltaTime();
    for (ActiveBody& active : bodies_) {
        DynamicBody& body = *active.Body;
        active.LoadMotion();
        const Fixed64 arm = PrepareMass(active, scene, frame_.Find<ShapeCollider>(active.Entity), memory);
        active.Solver.HasDiagonalInertia = IsDiagonal(active.Solver.InverseInertia);
        if (IsPushed(body)) {
            const Fixed64 mass = active.Solver.Mass;
            body.Velocity += (body.LinearImpulse + body.Force * deltaTime) / mass;
            body.AngularVelocity +=
                active.Solver.InverseInertia * ((body.AngularImpulse + body.Torque * deltaTime) / mass);
            ClearForces(body);
            body.WakeUp();
        }
        if (body.IsSleeping && (body.Velocity != FixedVector3{} || body.AngularVelocity != FixedVector3{}))
            body.WakeUp();
        if (body.IsSleeping) continue;

        const FixedVector3 fall = RoundedScale(scene.Settings().Gravity, body.GravityScale * deltaTime);
        Fixed64 speed;
        std::tie(body.Velocity, speed) = Damped(body.Velocity + fall, body.Drag, deltaTime, kMaxSpeed);
        Fixed64 spin;
        if (body.FreezeRotation) {
            body.AngularVelocity = {};
        } else {
            std::tie(body.AngularVelocity, spin) = Damped(body.AngularVelocity, body.AngularDrag, deltaTime, kMaxSpin);
        }
        active.Sweep = (speed + (arm == 0 ? 0 : spin * arm)) * deltaTime;
    }
}

}  // namespace zovu::lockstep
