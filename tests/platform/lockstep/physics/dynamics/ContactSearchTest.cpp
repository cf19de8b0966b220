#include "platform/lockstep/physics/PhysicsScene.h"
#include "platform/lockstep/physics/dynamics/ContactSearch.h"
#include "platform/lockstep/session/Snapshot.h"
#include "tests/platform/lockstep/physics/Playground.h"

namespace zovu::lockstep {
namespace {

using Vector = FixedVector3;

const std::string kBodies = kTiledFloor + R"(,
    {"Name": "Crate", "Box": [1, 0.6, 1.4], "Position": [1, 0.3, 1], "Components": {"DynamicBody": {}}},
    {"Name": "Ball", "Sphere": 0.5, "Position": [4, 0.5, 0], "Components": {"DynamicBody": {}}},
    {"Name": "Wall", "Box": [1, 1, 1], "Position": [5.04, 0.5, 0]},
    {"Name": "Block", "Box": [1, 1, 1], "Position": [-7, 0.5, -7], "Components": {"DynamicBody": {}}},
    {"Name": "Pair", "Position": [-3, 0.5, 0], "Components": {"DynamicBody": {}, "ShapeCollider":
        {"Shapes": [{"Box": [1, 1, 1], "Offset": [0.5, 0, 0]}, {"Sphere": 0.4, "Offset": [-0.6, 0.2, 0]}]}}})";

/// Each contact that the step finds, as numbers: its pair, its patch and whether it touches.
std::vector<int64_t> Found(SimFrame& frame) {
    // As the step does, since the changes between steps are made behind the scene's back.
    PhysicsScene::Invalidate(frame);
    ActiveBodies bodies(frame);
    bodies.ApplyForces();
    std::vector<int64_t> found;
    for (const Contact& contact : FindContacts(frame, bodies)) {
        const ShapePair& pair = contact.Record.Pair;
        found.insert(found.end(), {pair.Colliders.First.Index, pair.Colliders.Second.Index, pair.Colliders.Static,
                                   pair.FirstShape, pair.SecondShape, contact.JoinedInto, contact.IsTouching});
        for (const ManifoldPoint& point : contact.Patch.Points())
            found.insert(found.end(),
                         {point.Position.X.Raw, point.Position.Y.Raw, point.Position.Z.Raw, point.Separation.Raw});
        found.insert(found.end(), {contact.Patch.Normal.X.Raw, contact.Patch.Normal.Y.Raw, contact.Patch.Normal.Z.Raw});
    }
    return found;
}

TEST(ContactSearchTest, ABodyMeetsTheMapAsAFreshSessionWouldFindIt) {
    // In each step a frame of the session finds the contacts as they stand, which the session remembers, and the
    // session's own frame then changes something and finds them again, as a fresh session that joins then does.
    Playground world(kBodies);
    const std::function<void(Playground&)> changes[] = {
        [](Playground&) {},
        [](Playground& w) { w.Pose("Crate").Position.X += 0.7_fx; },
        [](Playground&) {},
        [](Playground& w) { w.Pose("Pair").Rotation = FixedQuaternion::Euler({0, 30, 0}); },
        // Now the ball looks far enough to meet the wall.
        [](Playground& w) { w.Body("Ball").Velocity = {3, 0, 0}; },
        [](Playground&) {},
        [](Playground& w) { SetStaticColliderEnabled(w.Frame, 210, !IsStaticColliderEnabled(w.Frame, 210)); },
        [](Playground& w) { w.Collider("Block").Layer = PhysicsLayer{1}; },
        [](Playground& w) { w.Collider("Block").Layer = PhysicsLayer{}; },
        [](Playground& w) { w.Collider("Pair").RemoveShapes(w.Frame, 0); },
    };
    for (int step = 0; step < 40; ++step) {
        SimFrame before(world.Context);
        before.CopyFrom(world.Frame);
        Found(before);
        changes[step % std::size(changes)](world);
        SCOPED_TRACE(testing::Message() << "step " << step);
        Playground fresh(kBodies);
        Snapshot::Read(Snapshot::Write(world.Frame), fresh.Frame);
        const auto expected = Found(fresh.Frame);
        ASSERT_EQ(Found(world.Frame), expected);
        world.Run();
    }
}

}  // namespace
}  // namespace zovu::lockstep
