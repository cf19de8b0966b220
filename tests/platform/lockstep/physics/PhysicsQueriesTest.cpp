/*
 * Builds small worlds from map content and checks what rays and overlaps report in them. Where the
 * right answer is not obvious, it comes from a slower way: each shape tried alone, the full list
 * of hits, or a single ray in place of a batch. Several tests aim at limits, such as rays that end
 * on a face, seams between tiles, and places far from the middle of the world.
 */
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
        // Toward need not have length 1; distances are in world units all the same.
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
    // Box sizes are full lengths, so the turned box reaches 3 along X. A capsule gives its radius
    // and full height: with 1 and 6 its round ends are centred 2 from the middle, and 0.6 off the
    // axis its surface lies at 2 + 0.8 = 2.8.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Node);
        const Playground world(each.Node);
        const auto hit = Raycast(world.Frame, each.From, each.Toward, 20);
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->Point, IsNear(each.Point));
        EXPECT_THAT(hit->Normal, IsNear(each.Normal));
        // The length is inclusive: a ray that ends exactly on the surface still hits.
        EXPECT_TRUE(Raycast(world.Frame, each.From, each.Toward, hit->Distance));
        EXPECT_FALSE(Raycast(world.Frame, each.From, each.Toward, hit->Distance - 0.01_fx));
        EXPECT_FALSE(Raycast(world.Frame, each.From, -each.Toward, 20));
        // A ray that starts inside a shape does not hit it.
        EXPECT_FALSE(Raycast(world.Frame, {0, 0.1_fx, 0}, each.Toward, 20)) << "from inside";
    }
}

/// A position as map content writes it.
std::string Place(const Vector& at) {
    // Six decimals are off by at most 0.0000005, far less than half a step of 1/65536, so they
    // still single out the same fixed-point value.
    return "[" + std::to_string(at.X.ToDouble()) + ", " + std::to_string(at.Y.ToDouble()) + ", " +
           std::to_string(at.Z.ToDouble()) + "]";
}

/// Every collider of a world, tried one by one.
struct EveryCollider {
    // Keeps a reference to the world's frame, which must outlive this object, and places the
    // shapes once, so later moves are not seen. It takes disabled colliders and triggers too, so
    // it only suits worlds without them.
    explicit EveryCollider(const Playground& world) : Frame(world.Frame) {
        for (const StaticCollider& collider : world.Frame.Map().Colliders)
            Shapes.push_back(PlacedShape::Of(collider.Shape, collider.Pose.Position, collider.Pose.Rotation));
        for (const auto [entity, pose, collider] : world.Frame.Each<EntityTransform, ShapeCollider>()) {
            ForEachShape(world.Frame, collider, [&](const Shape& shape) {
                Shapes.push_back(PlacedShape::Of(shape, pose.Position, pose.Rotation));
            });
        }
    }

    /// Checks that the trees find the same hits along the ray, and returns how many there are.
    size_t ExpectSameHits(const Vector& origin, const Vector& toward, Fixed64 length) const {
        std::vector<Fixed64> expected;
        for (const PlacedShape& shape : Shapes) {
            // Intersect gets a direction of length 1, while the queries below take it as it is.
            if (const auto entry = Intersect({origin, toward.Normalized(), length}, shape))
                expected.push_back(entry->Distance);
        }
        std::ranges::sort(expected);
        // Compares distances only, so the order among equal ones does not matter here; that
        // RaycastAll sorts by distance does.
        EXPECT_TRUE(std::ranges::equal(RaycastAll(Frame, origin, toward, length), expected, {}, &QueryHit::Distance));
        const auto nearest = Raycast(Frame, origin, toward, length);
        // A miss counts as -1, which no hit can have as its distance.
        EXPECT_EQ(nearest ? nearest->Distance : -1, expected.empty() ? -1 : expected.front());
        return expected.size();
    }

    const SimFrame& Frame;
    std::vector<PlacedShape> Shapes;
};

TEST(PhysicsQueriesTest, TheTreesFindWhatTryingEveryColliderFinds) {
    // Static boxes, and entities' boxes and balls among them, which a ray searches in trees of their own; near the
    // middle of the world, and far out, where coordinates lose their last bits as floats.
    const auto world = [](const Vector& middle) {
        const auto at = [&middle](Fixed64 x, Fixed64 y, Fixed64 z) { return Place(middle + Vector{x, y, z}); };
        return R"({"Box": [1, 3, 0.5], "Position": )" + at(4, 0, 0) + R"(,
            "Repeat": [{"Count": 7, "Step": [3, 1, 0], "Turn": [20, 30, 0]}, {"Count": 23, "Orbit": 15}]},
            {"Box": [2, 1, 1], "Position": )" +
               at(0, 2, 9) + R"(, "Components": {},
             "Repeat": [{"Count": 5, "Step": [0, 1, 0], "Turn": [0, 40, 10]}, {"Count": 9, "Orbit": 9}]},
            {"Sphere": 0.7, "Position": )" +
               at(0, 5, 5) + R"(, "Components": {}, "Repeat": [{"Count": 13, "Orbit": 5}]})";
    };
    // Rays along an axis do not move on the others, which the search must not take for a miss.
    const Vector axes[] = {Vector::Right(), Vector::Left(),    Vector::Up(),
                           Vector::Down(),  Vector::Forward(), Vector::Back()};
    // Around 21000 neighbouring floats are 1/512 apart, much coarser than the steps of Fixed64.
    for (const Vector& middle : {Vector{}, Vector{21000, 300, -17000}}) {
        SCOPED_TRACE(Place(middle));
        const Playground playground(world(middle));
        const EveryCollider every(playground);
        // Guards the setup: 7 times 23 static boxes, 5 times 9 entity boxes and 13 balls.
        ASSERT_EQ(every.Shapes.size(), 161 + 45 + 13);
        SimRandom random;
        const auto anywhere = [&] {
            // Braces evaluate their elements from left to right, so the three draws fall to X, Y
            // and Z in the same order with any compiler.
            return middle + Vector{random.Next(-20, 20), random.Next(-2, 8), random.Next(-20, 20)};
        };
        for (int i = 0; i < 400; ++i) {
            const Vector origin = anywhere();
            // Every fourth ray runs along an axis, going through all six in turn: ray 28 takes
            // axis 7 % 6 = 1, which is left.
            const Vector toward = i % 4 == 0 ? axes[i / 4 % 6] : anywhere() - origin;
            // Every third ray is short, so that many end before or among the shapes.
            const Fixed64 length = i % 3 == 0 ? 0.9_fx : 30;
            SCOPED_TRACE(testing::Message() << i);
            every.ExpectSameHits(origin, toward, length);
        }
    }
}

TEST(PhysicsQueriesTest, ARayFindsABoxThatItOnlyTouchesAtItsEnd) {
    // Unturned boxes, whose faces a ray along an axis or across may just reach, near the middle and far out.
    for (const Vector& middle : {Vector{}, Vector{-29000, 15, 23000}}) {
        SCOPED_TRACE(Place(middle));
        const Playground world(R"({"Box": [2, 2, 2], "Position": )" + Place(middle) +
                               R"(, "Repeat": [{"Count": 3, "Step": [5, 0, 0]}]},
            {"Box": [2, 2, 2], "Position": )" +
                               Place(middle + Vector{0, 0, 8}) + R"(, "Components": {}})");
        const EveryCollider every(world);
        const struct {
            Vector From, Toward;
            // The last ray meets an edge of the first box after 3 along X and 3 down, which is the
            // root of 18.
            Fixed64 Length;  ///< About the distance to the face that it touches.
        } cases[] = {
            {{-7, 0.3_fx, 0.2_fx}, Vector::Right(), 6},       {{0.5_fx, 9, -0.5_fx}, Vector::Down(), 8},
            {{0.1_fx, 0.9_fx, 20}, Vector::Back(), 11},       {{14, -0.5_fx, 0}, Vector::Left(), 3},
            {{-4, 4, 0.5_fx}, {1, -1, 0}, Sqrt(Fixed64{18})},
        };
        for (const auto& each : cases) {
            const Vector from = middle + each.From;
            SCOPED_TRACE(Place(each.From));
            // Runs one unit further to learn the distance as the query computes it; rounding may
            // put it a step away from the one in the table.
            const auto hit = Raycast(world.Frame, from, each.Toward, each.Length + 1);
            ASSERT_TRUE(hit);
            // Ending on the face, a little short of it, and a little beyond.
            EXPECT_EQ(every.ExpectSameHits(from, each.Toward, hit->Distance), 1u);
            EXPECT_EQ(every.ExpectSameHits(from, each.Toward, hit->Distance - Fixed64::FromRaw(1)), 0u);
            // Beyond the face only the agreement of both ways is checked.
            every.ExpectSameHits(from, each.Toward, hit->Distance + Fixed64::FromRaw(1));
        }
    }
}

TEST(PhysicsQueriesTest, OfShapesHitAtOneDistanceTheLastInTheSceneCounts) {
    // Tiles of one height, whose seams and corners a ray straight down hits at once; the last tile is an entity's.
    const Playground world(R"({"Box": [2, 1, 2], "Position": [-4, -0.5, -4],
        "Repeat": [{"Count": 5, "Step": [2, 0, 0]}, {"Count": 5, "Step": [0, 0, 2]}]},
        {"Name": "Lift", "Box": [2, 1, 2], "Position": [6, -0.5, 0], "Components": {}})");
    int ties = 0;
    // Tiles are 2 wide and centred on even coordinates, so odd ones fall on seams, and two odd
    // ones on a corner where four tiles may meet.
    for (int x = -5; x <= 7; ++x) {
        for (int z = -5; z <= 5; ++z) {
            SCOPED_TRACE(testing::Message() << x << ", " << z);
            const Vector from{x, 3, z};
            const QueryHits hits = RaycastAll(world.Frame, from, Vector::Down(), 5);
            const auto nearest = Raycast(world.Frame, from, Vector::Down(), 5);
            ASSERT_EQ(nearest.has_value(), !hits.empty());
            // Beyond the tiles only the lift is left to hit, so some rays rightly find nothing.
            if (!nearest) continue;
            const auto tied = std::ranges::count(hits, hits.front().Distance, &QueryHit::Distance);
            ties += tied > 1;
            // RaycastAll lists hits of equal distance in scene order, so the last of the tied ones
            // is at tied - 1. The first hit counts itself, so tied is at least 1.
            EXPECT_EQ(nearest->Static, hits[tied - 1].Static);
            EXPECT_EQ(nearest->Entity, hits[tied - 1].Entity);
        }
    }
    // Makes sure that the loop did meet ties; without them it would prove nothing about their
    // order.
    EXPECT_GT(ties, 40);
    const auto onSeam = Raycast(world.Frame, {5, 3, 0}, Vector::Down(), 5);
    ASSERT_TRUE(onSeam);
    // At X = 5 the edge of the last tile meets the edge of the lift, and the entity comes after
    // the static tiles.
    EXPECT_EQ(onSeam->Entity, world.Entity("Lift"));
}

TEST(PhysicsQueriesTest, ABatchOfRaysFindsWhatEachRayFindsAlone) {
    // Tiles whose seams tie, a tilted plank, and a lift that the batch may be told to ignore.
    const Playground world(R"({"Box": [2, 1, 2], "Position": [-4, -0.5, -4],
        "Repeat": [{"Count": 5, "Step": [2, 0, 0]}, {"Count": 5, "Step": [0, 0, 2]}]},
        {"Box": [3, 0.2, 1], "Position": [1, 0.3, 1], "Rotation": [0, 30, 20]},
        {"Name": "Lift", "Box": [2, 1, 2], "Position": [6, -0.3, 0], "Components": {}})");
    // Reaches 7, 3 and 6 to either side of its middle: X from -6 to 8, Y from -2 to 4, Z from -6
    // to 6. The rays below start inside it and are short enough to stay there.
    const Bounds place = Bounds::Around({1, 1, 0}, {7, 3, 6});
    const Vector tilts[] = {Vector::Down(), {0.2_fx, -1, -0.1_fx}, {-1, -3, 2}};
    const auto filters = {QueryFilter{}, QueryFilter{.Ignored = world.Entity("Lift")}};
    int hits = 0;
    for (const Vector& toward : tilts) {
        for (const QueryFilter& filter : filters) {
            // Place, direction and filter are fixed for the whole batch; only the start and length
            // vary by ray.
            const RayBatch batch(world.Frame, place, toward, filter);
            for (int x = -10; x <= 14; ++x) {
                for (int z = -10; z <= 10; ++z) {
                    // Half steps put rays both on the seams and inside the tiles.
                    const Vector from{x / 2_fx, 0.8_fx, z / 2_fx};
                    SCOPED_TRACE(testing::Message() << x << ", " << z);
                    const auto alone = Raycast(world.Frame, from, toward, 1.2_fx, filter);
                    const auto batched = batch.Raycast(from, 1.2_fx);
                    ASSERT_EQ(batched.has_value(), alone.has_value());
                    if (!alone) continue;
                    ++hits;
                    EXPECT_EQ(batched->Static, alone->Static);
                    EXPECT_EQ(batched->Entity, alone->Entity);
                    // Exact equality, not nearness: a batch must be a replacement that changes no
                    // bit of the result.
                    EXPECT_EQ(batched->Distance, alone->Distance);
                    EXPECT_EQ(batched->Point, alone->Point);
                    EXPECT_EQ(batched->Normal, alone->Normal);
                }
            }
        }
    }
    // Of the 3150 rays enough must hit for the comparison to mean something.
    EXPECT_GT(hits, 1000);
    const RayBatch batch(world.Frame, place, Vector::Down());
    // Going down 5 from Y = 1 ends at -4, below the place's lower end of -2.
    EXPECT_THROW(batch.Raycast({1, 1, 0}, 5), SimError) << "a ray that leaves its place";
}

TEST(PhysicsQueriesTest, FiltersAndSwitchesDecideWhatIsSeen) {
    Playground world(R"(
        {"Sphere": 0.4, "Position": [1, 0, 0], "Collider": {"UserTag": 1}},
        {"Sphere": 0.4, "Position": [2, 0, 0], "Collider": {"UserTag": 2, "IsTrigger": true, "Layer": "Ghost"}},
        {"Name": "Door", "Sphere": 0.4, "Position": [3, 0, 0], "Collider": {"UserTag": 3}, "Components": {}},
        {"Name": "Ball", "Sphere": 0.4, "Position": [4, 0, 0], "Collider": {"UserTag": 4}, "Components": {"DynamicBody": {}}},
        {"Sphere": 0.4, "Position": [5, 0, 0], "Collider": {"UserTag": 5, "Enabled": false}})");
    // The balls stand in a row along the ray, so the tags come back in the order of their
    // positions.
    const auto seen = [&world](const QueryFilter& filter) {
        std::vector<int> tags;
        for (const QueryHit& hit : RaycastAll(world.Frame, {}, Vector::Right(), 9, filter)) tags.push_back(hit.UserTag);
        return tags;
    };
    // By default triggers are left out, and so is the disabled collider.
    EXPECT_THAT(seen({}), ElementsAre(1, 3, 4));
    // The door is an entity without a body, so it counts neither as static nor as dynamic.
    EXPECT_THAT(seen({.Flags = QueryFlags::Statics | QueryFlags::Dynamics}), ElementsAre(1, 4));
    // Layer 1 is Ghost, and the flags must let triggers in as well for its ball to show.
    EXPECT_THAT(seen({PhysicsLayerMask::Of({1}), QueryFlags::All}), ElementsAre(2));
    EXPECT_THAT(seen({.Ignored = world.Entity("Door")}), ElementsAre(1, 4));

    // The offset is relative to the entity: 2 beyond the ball at 4 puts the new shape at 6.
    world.Collider("Ball").AddShape(world.Frame, Shape::Sphere(0.4_fx, {2, 0, 0}, 6));
    world.Collider("Door").Enabled = false;
    SetStaticColliderEnabled(world.Frame, 0, false);
    // Indices count static colliders only, disabled ones included, so 2 is the ball with tag 5.
    // There is no index 3, and the next call reports that with false.
    SetStaticColliderEnabled(world.Frame, 2, true);
    EXPECT_FALSE(SetStaticColliderEnabled(world.Frame, 3, true));
    EXPECT_THAT(seen({}), ElementsAre(4, 5, 6));
    world.Collider("Ball").RemoveShapes(world.Frame, 6);
    EXPECT_THAT(seen({}), ElementsAre(4, 5));
    // The collider goes with its entity, without a step in between.
    world.Frame.Destroy(world.Entity("Ball"));
    EXPECT_THAT(seen({}), ElementsAre(5));
}

TEST(PhysicsQueriesTest, AnOverlapGivesTheSurfaceThatFacesTheSphere) {
    const Playground world(R"({"Capsule": [0.5, 2], "Components": {}}, {"Box": [1, 1, 1], "Position": [2, 0, 1]})");
    // The capsule's side is 0.5 away. The box's nearest edge, at (1.5, 0, 0.5), is about 0.707
    // away: out of reach for a radius of 0.6, but not for 0.75.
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
        // Building the world is what throws. A mass of exactly 0 is refused too, and a collider
        // component needs a shape on its node.
        EXPECT_THAT([&each] { Playground{each.first}; }, testing::ThrowsMessage<ContentError>(HasSubstr(each.second)));
    }
}

}  // namespace
}  // namespace zovu::lockstep
