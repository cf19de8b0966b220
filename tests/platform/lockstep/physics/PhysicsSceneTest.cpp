#include "platform/lockstep/physics/PhysicsQueries.h"
#include "platform/lockstep/physics/PhysicsScene.h"
#include "tests/platform/lockstep/physics/Playground.h"

namespace zovu::lockstep {
namespace {

using Vector = FixedVector3;

/// The tiled floor, with blocks on it, a trigger and a ghost among them, and two entities that search about
/// themselves.
const std::string kYard = kTiledFloor + R"(,
    {"Box": [1, 1, 1], "Position": [-12, 0.5, -12], "Repeat": [{"Count": 6, "Step": [4, 0, 0]}, {"Count": 6, "Step": [0, 0, 4]}]},
    {"Box": [3, 2, 3], "Position": [1, 1, 1], "Collider": {"IsTrigger": true}},
    {"Box": [2, 2, 2], "Position": [-3, 1, 5], "Collider": {"Layer": "Ghost"}},
    {"Name": "Crate", "Box": [1, 1, 1], "Position": [0, 3, 0], "Components": {"DynamicBody": {}}},
    {"Name": "Runner", "Sphere": 0.4, "Position": [2, 3, 0], "Components": {"DynamicBody": {}}})";

std::vector<const SceneShape*> Found(const SimFrame& frame, const Bounds& bounds, const QueryFilter& filter,
                                     bool aboutItself) {
    std::vector<const SceneShape*> found;
    const auto note = [&found](const SceneShape& shape) { found.push_back(&shape); };
    const PhysicsScene& scene = PhysicsScene::Of(frame);
    const StaticSwitches switches(frame);
    if (aboutItself) {
        scene.VisitNearOwn(frame, &switches, bounds, filter, note);
    } else {
        scene.VisitNear(frame, &switches, bounds, filter, note);
    }
    return found;
}

TEST(PhysicsSceneTest, ASearchAboutItselfFindsWhatAFreshSearchFinds) {
    Playground world(kYard);
    const EntityHandle searchers[] = {world.Entity("Crate"), world.Entity("Runner")};
    const QueryFilter filters[] = {{}, {.Flags = QueryFlags::All}, {PhysicsLayerMask::Of({1}), QueryFlags::Statics}};

    // Each searcher wanders in small steps that stay within what it gathered, grows and shrinks its box, jumps
    // away and then back to where it was some steps before, as a rollback would take it. Switching colliders off
    // and on changes what may be seen, but not what lies near.
    SimRandom random;
    std::vector<Vector> trail[2] = {{{0, 0.3_fx, 0}}, {{2, 0.3_fx, 0}}};
    Vector heading[2];
    int found = 0;
    for (int step = 0; step < 800; ++step) {
        const int who = step % 2;
        std::vector<Vector>& path = trail[who];
        // First straight runs along each axis, across the seams of the floor, and then a random walk.
        const Vector runs[] = {Vector::Left(), Vector::Back(), Vector::Right(), Vector::Forward()};
        heading[who] = step < 400 ? runs[step / 100] * 0.07_fx : heading[who];
        if (step >= 400 && step % 23 < 2)
            heading[who] = Vector{random.Next(-8, 8), random.Next(-1, 1), random.Next(-8, 8)} * 0.01_fx;
        Vector place = path.back() + heading[who];
        if (step % 97 == 0) place = {random.Next(-18, 18), 0.3_fx, random.Next(-18, 18)};
        if (step % 41 == 0 && path.size() > 8) place = path[path.size() - 8];
        path.push_back(place);
        if (step % 53 == 0) SetStaticColliderEnabled(world.Frame, random.Next(0, 400), step % 106 == 0);

        const Fixed64 reach = step % 89 == 0 ? 2 : 0.5_fx + random.Next(0, 3) * 0.01_fx;
        const Bounds bounds = Bounds::Around(place, Vector::One() * reach);
        for (QueryFilter filter : filters) {
            filter.Ignored = searchers[who];
            SCOPED_TRACE(testing::Message() << "step " << step << ", flags " << static_cast<int>(filter.Flags));
            const auto expected = Found(world.Frame, bounds, filter, false);
            ASSERT_EQ(Found(world.Frame, bounds, filter, true), expected);
            found += static_cast<int>(expected.size());
        }
    }
    EXPECT_GT(found, 3000);
}

TEST(PhysicsSceneTest, AMovedEntitysShapesLieWherePlacingThemAnewPutsThem) {
    // A compound whose shapes turn with it, and a ball, which is the same however it turns.
    Playground world(kTiledFloor + R"(, {"Name": "Lift", "Position": [0, 2, 0], "Components": {"ShapeCollider":
        {"Shapes": [{"Box": [2, 1, 1], "Offset": [0, 1, 0.5], "Rotation": [10, 0, 20]}, {"Sphere": 0.3, "Offset": [1, 0, 0]}]}}},
      {"Name": "Ball", "Position": [6, 2, 0], "Components": {"ShapeCollider": {"Sphere": 0.5}}})");
    for (const char* name : {"Lift", "Ball"}) {
        const EntityHandle entity = world.Entity(name);
        EntityTransform& pose = world.Pose(name);
        // Sliding along without turning, and then turning too.
        for (int step = 0; step < 6; ++step) {
            pose.Position += Vector{0.37_fx, -0.11_fx, 0.05_fx} * step;
            if (step >= 3) pose.Rotation = FixedQuaternion::Euler({0, 17 * step, 5}) * pose.Rotation;
            PhysicsScene& scene = PhysicsScene::Of(world.Frame);
            scene.Move(world.Frame, entity);

            std::vector<PlacedShape> anew;
            ForEachShape(world.Frame, world.Collider(name), [&](const Shape& shape) {
                anew.push_back(PlacedShape::Of(shape, pose.Position, pose.Rotation));
            });
            const auto shapes = scene.ShapesOf(entity);
            ASSERT_EQ(shapes.size(), anew.size());
            for (size_t i = 0; i < anew.size(); ++i) {
                SCOPED_TRACE(testing::Message() << name << ", step " << step << ", shape " << i);
                EXPECT_EQ(shapes[i].Placed, anew[i]);
                EXPECT_EQ(shapes[i].Extent.Low, anew[i].WorldBounds().Low);
                EXPECT_EQ(shapes[i].Extent.High, anew[i].WorldBounds().High);
            }
            const auto hits = RaycastAll(world.Frame, anew.back().Center + Vector{0, 5, 0}, Vector::Down(), 5);
            ASSERT_FALSE(hits.empty()) << "the tree knows where the ball went";
            EXPECT_EQ(hits.front().Entity, entity);
        }
    }
}

TEST(PhysicsSceneTest, AnEntityKeepsOnlyItsOwnShapesWhileOthersComeAndGo) {
    Playground world(kYard);
    const EntityHandle crate = world.Entity("Crate");
    const EntityHandle runner = world.Entity("Runner");
    const auto owns = [&world](EntityHandle entity) {
        const auto shapes = PhysicsScene::Of(world.Frame).ShapesOf(entity);
        return !shapes.empty() &&
               std::ranges::all_of(shapes, [entity](const SceneShape& shape) { return shape.Entity == entity; });
    };
    ASSERT_TRUE(owns(crate) && owns(runner));

    // Without its collider the crate is absent at a refresh, and the runner takes over its slot.
    const ShapeCollider collider = world.Collider("Crate");
    world.Frame.Remove<ShapeCollider>(crate);
    world.Run();
    EXPECT_TRUE(PhysicsScene::Of(world.Frame).ShapesOf(crate).empty());
    EXPECT_TRUE(owns(runner));

    world.Frame.Add<ShapeCollider>(crate, collider);
    world.Run();
    EXPECT_TRUE(owns(crate) && owns(runner));
    world.Frame.Destroy(crate);
    world.Run();
    EXPECT_TRUE(PhysicsScene::Of(world.Frame).ShapesOf(crate).empty());
    EXPECT_TRUE(owns(runner));
}

}  // namespace
}  // namespace zovu::lockstep
