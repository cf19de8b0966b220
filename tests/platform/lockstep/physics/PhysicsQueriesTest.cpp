#include "platform/lockstep/frame/assets/SceneMap.h"
#include "platform/lockstep/physics/PhysicsQueries.h"
#include "platform/lockstep/physics/PhysicsScene.h"
#include "platform/lockstep/physics/geometry/PlacedShape.h"
#include "platform/lockstep/physics/geometry/Ray.h"
#include "tests/platform/lockstep/physics/Playground.h"

namespace zovu::lockstep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Vector = FixedVector3;

TEST(PhysicsQueriesTest, RaysEnterEachShapeAtItsSurface) {
    const struct {
        const char* Node;
        Vector From, Toward, Point, Normal;
    } cases[] = {
        {R"({"Box": [2, 4, 6], "Rotation": [0, 90, 0]})", {-9, 1, 0}, {5, 0, 0}, {-3, 1, 0}, Vector::Left()},
        {R"({"Sphere": 5})", {3, 9, 0}, Vector::Down(), {3, 4, 0}, {0.6_fx, 0.8_fx, 0}},
        {R"({"Capsule": [1, 6]})", {-3, 3, 0}, {1, -1, 0}, {-1, 1, 0}, Vector::Left()},
        {R"({"Capsule": [1, 6]})", {0.6_fx, 9, 0}, Vector::Down(), {0.6_fx, 2.8_fx, 0}, {0.6_fx, 0.8_fx, 0}},
        {R"({"Capsule": [1, 6], "Rotation": [0, 0, 90]})",
         {2.6_fx, 0, 5},
         Vector::Back(),
         {2.6_fx, 0, 0.8_fx},
         {0.6_fx, 0, 0.8_fx}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Node);
        const Playground world(each.Node);
        const auto hit = Raycast(world.Frame, each.From, each.Toward, 20);
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->Point, IsNear(each.Point));
        EXPECT_THAT(hit->Normal, IsNear(each.Normal));
        EXPECT_TRUE(Raycast(world.Frame, each.From, each.Toward, hit->Distance));
        EXPECT_FALSE(Raycast(world.Frame, each.From, each.Toward, hit->Distance - 0.01_fx));
        EXPECT_FALSE(Raycast(world.Frame, each.From, -each.Toward, 20));
        EXPECT_FALSE(Raycast(world.Frame, {0, 0.1_fx, 0}, each.Toward, 20)) << "from inside";
    }
}

TEST(PhysicsQueriesTest, TheTreesFindWhatTryingEveryColliderFinds) {
    // Static boxes, and entities' boxes and balls among them, which a ray searches in trees of their own.
    const Playground world(R"({"Box": [1, 3, 0.5], "Position": [4, 0, 0],
        "Repeat": [{"Count": 7, "Step": [3, 1, 0], "Turn": [20, 30, 0]}, {"Count": 23, "Orbit": 15}]},
        {"Box": [2, 1, 1], "Position": [0, 2, 9], "Components": {},
         "Repeat": [{"Count": 5, "Step": [0, 1, 0], "Turn": [0, 40, 10]}, {"Count": 9, "Orbit": 9}]},
        {"Sphere": 0.7, "Position": [0, 5, 5], "Components": {}, "Repeat": [{"Count": 13, "Orbit": 5}]})");
    std::vector<PlacedShape> shapes;
    for (const StaticCollider& collider : world.Frame.Map().Colliders)
        shapes.push_back(PlacedShape::Of(collider.Shape, collider.Pose.Position, collider.Pose.Rotation));
    for (const auto [entity, pose, collider] : world.Frame.Each<EntityTransform, ShapeCollider>()) {
        ForEachShape(world.Frame, collider, [&](const Shape& shape) {
            shapes.push_back(PlacedShape::Of(shape, pose.Position, pose.Rotation));
        });
    }
    ASSERT_EQ(shapes.size(), 161 + 45 + 13);

    SimRandom random;
    const auto anywhere = [&random] { return Vector{random.Next(-20, 20), random.Next(-2, 8), random.Next(-20, 20)}; };
    // Rays along an axis do not move on the others, which the search must not take for a miss.
    const Vector axes[] = {Vector::Right(), Vector::Left(),    Vector::Up(),
                           Vector::Down(),  Vector::Forward(), Vector::Back()};
    for (int i = 0; i < 400; ++i) {
        const Vector origin = anywhere();
        const Vector toward = i % 4 == 0 ? axes[i / 4 % 6] : anywhere() - origin;
        const Fixed64 length = i % 3 == 0 ? 0.9_fx : 30;
        SCOPED_TRACE(testing::Message() << i);
        std::vector<Fixed64> expected;
        for (const PlacedShape& shape : shapes) {
            if (const auto entry = Intersect({origin, toward.Normalized(), length}, shape))
                expected.push_back(entry->Distance);
        }
        std::ranges::sort(expected);
        ASSERT_TRUE(
            std::ranges::equal(RaycastAll(world.Frame, origin, toward, length), expected, {}, &QueryHit::Distance));
        const auto nearest = Raycast(world.Frame, origin, toward, length);
        ASSERT_EQ(nearest ? nearest->Distance : -1, expected.empty() ? -1 : expected.front());
    }
}

TEST(PhysicsQueriesTest, OfShapesHitAtOneDistanceTheLastInTheSceneCounts) {
    // Tiles of one height, whose seams and corners a ray straight down hits at once; the last tile is an entity's.
    const Playground world(R"({"Box": [2, 1, 2], "Position": [-4, -0.5, -4],
        "Repeat": [{"Count": 5, "Step": [2, 0, 0]}, {"Count": 5, "Step": [0, 0, 2]}]},
        {"Name": "Lift", "Box": [2, 1, 2], "Position": [6, -0.5, 0], "Components": {}})");
    int ties = 0;
    for (int x = -5; x <= 7; ++x) {
        for (int z = -5; z <= 5; ++z) {
            SCOPED_TRACE(testing::Message() << x << ", " << z);
            const Vector from{x, 3, z};
            const QueryHits hits = RaycastAll(world.Frame, from, Vector::Down(), 5);
            const auto nearest = Raycast(world.Frame, from, Vector::Down(), 5);
            ASSERT_EQ(nearest.has_value(), !hits.empty());
            if (!nearest) continue;
            const auto tied = std::ranges::count(hits, hits.front().Distance, &QueryHit::Distance);
            ties += tied > 1;
            EXPECT_EQ(nearest->Static, hits[tied - 1].Static);
            EXPECT_EQ(nearest->Entity, hits[tied - 1].Entity);
        }
    }
    EXPECT_GT(ties, 40);
    const auto onSeam = Raycast(world.Frame, {5, 3, 0}, Vector::Down(), 5);
    ASSERT_TRUE(onSeam);
    EXPECT_EQ(onSeam->Entity, world.Entity("Lift"));
}

TEST(PhysicsQueriesTest, FiltersAndSwitchesDecideWhatIsSeen) {
    Playground world(R"(
        {"Sphere": 0.4, "Position": [1, 0, 0], "Collider": {"UserTag": 1}},
        {"Sphere": 0.4, "Position": [2, 0, 0], "Collider": {"UserTag": 2, "IsTrigger": true, "Layer": "Ghost"}},
        {"Name": "Door", "Sphere": 0.4, "Position": [3, 0, 0], "Collider": {"UserTag": 3}, "Components": {}},
        {"Name": "Ball", "Sphere": 0.4, "Position": [4, 0, 0], "Collider": {"UserTag": 4}, "Components": {"DynamicBody": {}}},
        {"Sphere": 0.4, "Position": [5, 0, 0], "Collider": {"UserTag": 5, "Enabled": false}})");
    const auto seen = [&world](const QueryFilter& filter) {
        std::vector<int> tags;
        for (const QueryHit& hit : RaycastAll(world.Frame, {}, Vector::Right(), 9, filter)) tags.push_back(hit.UserTag);
        return tags;
    };
    EXPECT_THAT(seen({}), ElementsAre(1, 3, 4));
    EXPECT_THAT(seen({.Flags = QueryFlags::Statics | QueryFlags::Dynamics}), ElementsAre(1, 4));
    EXPECT_THAT(seen({PhysicsLayerMask::Of({1}), QueryFlags::All}), ElementsAre(2));
    EXPECT_THAT(seen({.Ignored = world.Entity("Door")}), ElementsAre(1, 4));

    world.Collider("Ball").AddShape(world.Frame, Shape::Sphere(0.4_fx, {2, 0, 0}, 6));
    world.Collider("Door").Enabled = false;
    SetStaticColliderEnabled(world.Frame, 0, false);
    SetStaticColliderEnabled(world.Frame, 2, true);
    EXPECT_FALSE(SetStaticColliderEnabled(world.Frame, 3, true));
    EXPECT_THAT(seen({}), ElementsAre(4, 5, 6));
    world.Collider("Ball").RemoveShapes(world.Frame, 6);
    EXPECT_THAT(seen({}), ElementsAre(4, 5));
    world.Frame.Destroy(world.Entity("Ball"));
    EXPECT_THAT(seen({}), ElementsAre(5));
}

TEST(PhysicsQueriesTest, AnOverlapGivesTheSurfaceThatFacesTheSphere) {
    const Playground world(R"({"Capsule": [0.5, 2], "Components": {}}, {"Box": [1, 1, 1], "Position": [2, 0, 1]})");
    const QueryHits hits = OverlapSphere(world.Frame, {1, 0, 0}, 0.6_fx);
    ASSERT_EQ(hits.size(), 1);
    EXPECT_THAT(hits[0].Point, IsNear({0.5_fx, 0, 0}));
    EXPECT_THAT(hits[0].Normal, IsNear(Vector::Right()));
    EXPECT_EQ(OverlapSphere(world.Frame, {1, 0, 0}, 0.75_fx).size(), 2);
}

TEST(PhysicsQueriesTest, ContentErrorsNameTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Sphere": 1, "Collider": {"Layer": "Gost"}})",
         "Nodes[0].Collider.Layer: expected one of the layers Default, Ghost"},
        {R"({"Sphere": 1, "Collider": {"Material": {"Restitution": 2}}})", "Restitution: expected 0 to 1"},
        {R"({"Components": {"ShapeCollider": {"IsTrigger": true}}})", "expected a shape with one of"},
        {R"({"Components": {"DynamicBody": {"Mass": 0}}})", "DynamicBody.Mass: expected a number above 0"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&each] { Playground{each.first}; }, testing::ThrowsMessage<ContentError>(HasSubstr(each.second)));
    }
}

}  // namespace
}  // namespace zovu::lockstep
