#include "platform/lockstep/physics/PhysicsScene.h"
#include "platform/lockstep/physics/dynamics/ActiveBodies.h"
#include "platform/lockstep/session/Snapshot.h"
#include "tests/platform/lockstep/physics/Playground.h"

namespace zovu::lockstep {
namespace {

using Vector = FixedVector3;

const std::string kBodies = kTiledFloor + R"(,
    {"Name": "Crate", "Box": [1, 0.6, 1.4], "Position": [0, 2, 0], "Components": {"DynamicBody": {}}},
    {"Name": "Ball", "Sphere": 0.5, "Position": [3, 2, 0], "Components": {"DynamicBody": {}}},
    {"Name": "Pair", "Position": [-3, 2, 0], "Components": {"DynamicBody": {}, "ShapeCollider":
        {"Shapes": [{"Box": [1, 1, 1], "Offset": [0.5, 0, 0]}, {"Sphere": 0.4, "Offset": [-0.6, 0.2, 0], "Rotation": [0, 0, 30]}]}}})";

/// What the step has prepared of each body: its inertia in the world and how far it may move.
std::vector<Fixed64> Prepared(SimFrame& frame) {
    // As the step does, since the changes between steps are made behind the scene's back.
    PhysicsScene::Invalidate(frame);
    ActiveBodies bodies(frame);
    bodies.ApplyForces();
    std::vector<Fixed64> prepared;
    for (const ActiveBody& body : bodies.All()) {
        for (const FixedVector3& axis : body.Solver.InverseInertia.Axes)
            prepared.insert(prepared.end(), {axis.X, axis.Y, axis.Z});
        prepared.push_back(body.Sweep);
    }
    return prepared;
}

TEST(ActiveBodiesTest, ABodyIsPreparedAsAFreshSessionWouldPrepareIt) {
    // One session prepares the bodies step after step, and remembers what it can; a fresh one joins at each step.
    Playground world(kBodies);
    const std::function<void(Playground&)> changes[] = {
        [](Playground&) {},
        [](Playground& w) { w.Pose("Crate").Rotation = FixedQuaternion::Euler({0, 40, 10}); },
        [](Playground& w) { w.Pose("Pair").Position += Vector{0.3_fx, 0, 0.1_fx}; },
        [](Playground& w) { w.Body("Crate").Inertia = {1, 2, 3}; },
        [](Playground& w) { w.Body("Crate").Mass = 4; },
        [](Playground& w) { w.Body("Pair").CenterOfMass = {0.2_fx, 0, 0}; },
        [](Playground& w) { w.Body("Ball").FreezeRotation = true; },
        [](Playground& w) { w.Collider("Ball").AddShape(w.Frame, Shape::Box(Vector::One(), {0, 0.7_fx, 0})); },
        [](Playground& w) { w.Collider("Ball").RemoveShapes(w.Frame, 0); },
        [](Playground& w) { w.Body("Crate").ResetInertia(); },
        // A ball's turn matters only where its inertia or its centre of mass makes it.
        [](Playground& w) { w.Pose("Ball").Rotation = FixedQuaternion::Euler({20, 50, 0}) * w.Pose("Ball").Rotation; },
        [](Playground& w) { w.Body("Ball").Inertia = {1, 2, 3}; },
        [](Playground& w) { w.Pose("Ball").Rotation = FixedQuaternion::Euler({0, 35, 15}); },
        [](Playground& w) { w.Body("Ball").CenterOfMass = {0, 0.1_fx, 0}; },
        [](Playground& w) { w.Pose("Ball").Rotation = FixedQuaternion::Euler({70, 0, 5}); },
        [](Playground& w) { w.Body("Ball").ResetInertia(); },
    };
    for (int step = 0; step < 64; ++step) {
        changes[step % std::size(changes)](world);
        world.Body("Pair").AngularVelocity = step % 3 == 0 ? Vector{0, 2, 1} : Vector{};
        SCOPED_TRACE(testing::Message() << "step " << step);
        Playground fresh(kBodies);
        Snapshot::Read(Snapshot::Write(world.Frame), fresh.Frame);
        const auto expected = Prepared(fresh.Frame);
        ASSERT_EQ(Prepared(world.Frame), expected);
        world.Run();
    }
}

TEST(ActiveBodiesTest, ABallTurnsAlikeAboutEveryAxisHoweverItHasTurned) {
    Playground world(kBodies);
    const auto inverseInertia = [&world](const FixedVector3& turn) {
        world.Pose("Ball").Rotation = FixedQuaternion::Euler(turn);
        PhysicsScene::Invalidate(world.Frame);
        ActiveBodies bodies(world.Frame);
        bodies.ApplyForces();
        return bodies.Find(world.Entity("Ball"))->Solver.InverseInertia;
    };
    for (const FixedVector3& turn : {Vector{}, Vector{0, 45, 0}, Vector{33, 71, 12}, Vector{170, -20, 95}}) {
        const FixedMatrix3 inverse = inverseInertia(turn);
        const Fixed64 alike = inverse.Axes[0].X;
        EXPECT_GT(alike, 0);
        EXPECT_EQ(inverse, (FixedMatrix3{{Vector{alike, 0, 0}, Vector{0, alike, 0}, Vector{0, 0, alike}}}))
            << turn.X.ToDouble() << ", " << turn.Y.ToDouble() << ", " << turn.Z.ToDouble();
    }
    // Given an inertia of its own that differs by axis, it turns as any body does.
    world.Body("Ball").Inertia = {1, 2, 3};
    EXPECT_NE(inverseInertia({0, 45, 0}).Axes[0].Z, 0);
}

}  // namespace
}  // namespace zovu::lockstep
