/*
 * Runs small physics maps tick by tick and checks where bodies end up, how fast they move and
 * which signals they raise. BodyNode writes the map text, a Playground steps it, and the tests
 * read poses, bodies and recorded signal lines between runs. Expected values follow from
 * mechanics, with a tick of a sixtieth of a second and gravity of 20. The last two tests share one
 * crowded map, which Stir drives by the frame's number, to compare two peers and to load damaged
 * snapshots.
 */
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "platform/lockstep/session/Snapshot.h"
#include "tests/platform/lockstep/physics/Playground.h"

namespace zovu::lockstep {
namespace {

using testing::ElementsAre;
using Vector = FixedVector3;

// The text starts with a comma, so it must follow another node; maps without a floor begin with an
// empty node, "{}", for that reason. Both node and body are JSON members without outer braces, and
// doubled braces are how fmt prints a single one.
std::string BodyNode(std::string_view name, std::string_view node, std::string_view body = "") {
    return fmt::format(R"(, {{"Name": "{}", {}, "Components": {{"DynamicBody": {{{}}}}}}})", name, node, body);
}

TEST(PhysicsSystemTest, ForcesAndImpulsesActOnceByMassAndInertia) {
    Playground world("{}" +
                     BodyNode("Kart", R"("Box": [2, 2, 2])", R"("Mass": 1500, "GravityScale": 0, "AngularDrag": 0)"));
    DynamicBody& kart = world.Body("Kart");
    kart.AddForce({0, 90'000, 0});
    kart.AddLinearImpulseAt({3000, 0, 0}, {0, 0, 1}, world.Pose("Kart"));
    world.Run(30);
    // The force lasts one tick: 90,000 / 1500 / 60 = 1 upwards. The impulse adds 3000 / 1500 = 2
    // along X, and its arm of 1 gives a turning impulse of 3000 against a box inertia of 1500 ×
    // (2² + 2²) / 12 = 1000, hence 3 radians per second.
    EXPECT_THAT(kart.Velocity, IsNear({2, 1, 0}));
    EXPECT_THAT(kart.AngularVelocity, IsNear({0, 3, 0}));
    // Thirty ticks are half a second, so the turn is 1.5 radians, or 85.9 degrees.
    EXPECT_THAT(world.Pose("Kart").Rotation.ToEuler().Y, IsNear(85.9_fx, 0.2_fx));

    // A kinematic body keeps its velocity without moving by it, and a force given meanwhile is
    // dropped. Were it saved up, the upward velocity would be 2 after the switch back.
    kart.IsKinematic = true;
    kart.AddForce({0, 90'000, 0});
    const EntityTransform pose = world.Pose("Kart");
    world.Run();
    EXPECT_EQ(world.Pose("Kart"), pose);
    kart.IsKinematic = false;
    world.Run();
    EXPECT_THAT(kart.Velocity, IsNear({2, 1, 0}));
}

TEST(PhysicsSystemTest, EveryShapeComesToRestAndFallsWhenItsFloorGoes) {
    // Resting heights are half the box's side or the radius, so the capsule has to end up lying on
    // its side.
    const std::pair<const char*, Fixed64> cases[] = {
        {R"("Box": [1, 1, 1])", 0.5_fx}, {R"("Sphere": 0.3)", 0.3_fx}, {R"("Capsule": [0.4, 1.7])", 0.4_fx}};
    for (const auto& [shape, restingHeight] : cases) {
        SCOPED_TRACE(shape);
        Playground world(kTiledFloor +
                         BodyNode("Toy", fmt::format(R"({}, "Position": [0, 3, 0], "Rotation": [30, 10, 40])", shape),
                                  R"("AngularDrag": 1.5)"));
        world.Run(500);
        EXPECT_TRUE(world.Body("Toy").IsSleeping);
        EXPECT_THAT(world.Pose("Toy").Position.Y, IsNear(restingHeight, 0.01_fx));

        // The floor comes first in the map, so its 20 × 20 tiles are static colliders 0 to 399.
        // Losing them must wake the sleeping toy; half a second of falling then takes it down by
        // about 2.5.
        for (int tile = 0; tile < 400; ++tile) SetStaticColliderEnabled(world.Frame, tile, false);
        world.Run(30);
        EXPECT_LT(world.Pose("Toy").Position.Y, -1);
    }
}

// Sleeping is off, so the solver has to hold the pile on every tick and a slow drift cannot hide
// behind a sleeping body. Copies are numbered from zero: Crate5 is the top one, shifted by 5 ×
// 0.03 = 0.15 and settling from 5.56 to 0.5 + 5 = 5.5.
TEST(PhysicsSystemTest, AStackStandsStillEvenAwake) {
    Playground world(kTiledFloor + BodyNode("Crate", R"("Box": [1, 1, 1], "Position": [0, 0.51, 0],
        "Repeat": {"Count": 6, "Step": [0.03, 1.01, 0], "Turn": [0, 17, 0]})",
                                            R"("AllowSleeping": false)"));
    world.Run(180);
    const Vector top = world.Pose("Crate5").Position;
    EXPECT_THAT(top, IsNear({0.15_fx, 5.5_fx, 0}, 0.04_fx));
    for (int tick = 0; tick < 300; ++tick) {
        world.Run();
        ASSERT_THAT(world.Pose("Crate5").Position, IsNear(top, 0.005_fx)) << tick;
    }
}

// Both bodies cross a seam every two units, and a bump at any of them would show in their height.
// The crate stops after 20² / (2 × 0.5 × 20) = 20 units, from -18.7 to 1.3, which takes 120 ticks.
// After 130 the ball is still short of the floor's edge at 20.
TEST(PhysicsSystemTest, SeamsNeitherTripACrateNorKickABall) {
    Playground world(
        kTiledFloor +
        BodyNode("Crate", R"("Box": [1, 1, 1], "Position": [-18.7, 0.5, 0])", R"("Velocity": [20, 0, 0])") +
        BodyNode("Ball", R"("Sphere": 0.5, "Position": [-18, 0.5, 3])", R"("Velocity": [21, 0, 0], "AngularDrag": 0)"));
    for (int tick = 0; tick < 130; ++tick) {
        world.Run();
        ASSERT_THAT(world.Pose("Crate").Position.Y, IsNear(0.5_fx, 0.01_fx)) << tick;
        ASSERT_THAT(world.Pose("Ball").Position.Y, IsNear(0.5_fx, 0.01_fx)) << tick;
    }
    // Friction of 0.5 stops the crate after v² / (2 × 0.5 × g), and a ball rolls on at five sevenths of its speed.
    EXPECT_THAT(world.Pose("Crate").Position, IsNear({1.3_fx, 0.5_fx, 0}, 0.3_fx));
    // 21 × 5 / 7 = 15. Angular drag is zero because it would slow the rolling further.
    EXPECT_THAT(world.Body("Ball").Velocity, IsNear({15, 0, 0}, 0.1_fx));
}

TEST(PhysicsSystemTest, ACrateAcrossFourTilesRestsStillAndTouchesEachOfThem) {
    Playground world(kTiledFloor + BodyNode("Crate", R"("Box": [1, 1, 1], "Position": [0.1, 0.6, -0.2],
        "Rotation": [0, 20, 0])",
                                            R"("AllowSleeping": false)"));
    // Taking the signals empties the record, so each count covers only what happened since the one
    // before, and lines of other kinds are discarded with it.
    const auto count = [&world](std::string_view kind) {
        return std::ranges::count_if(world.TakeSignals(),
                                     [&](const std::string& line) { return line.starts_with(kind); });
    };
    world.Run(60);
    EXPECT_EQ(count("CollisionEnter Crate"), 4);
    const EntityTransform rest = world.Pose("Crate");
    EXPECT_THAT(rest.Position, IsNear({0.1_fx, 0.5_fx, -0.2_fx}, 0.002_fx));
    for (int tick = 0; tick < 300; ++tick) {
        world.Run();
        ASSERT_THAT(world.Pose("Crate").Position, IsNear(rest.Position, 0.0005_fx)) << tick;
    }
    EXPECT_EQ(count("CollisionEnter"), 0);

    // Tile edges lie on even coordinates, so the crate began over the corner that four tiles share
    // at the origin. Here it stands in the middle of one tile, with its turned half-width of about
    // 0.64 inside the tile's 1, and leaves the other three.
    world.Pose("Crate").Position = {1, 0.5_fx, 1};
    world.Run(10);
    EXPECT_EQ(count("CollisionExit Crate"), 3) << "It is left on one tile";
    EXPECT_THAT(world.Pose("Crate").Position, IsNear({1, 0.5_fx, 1}, 0.002_fx));
}

// The ball covers about 1.67 units a tick, far more than the wall's 0.05, so checking only where
// it stands after each tick would miss the wall. The ghost sphere in its path must neither stop it
// nor raise a signal.
TEST(PhysicsSystemTest, AFastBallBouncesOffAThinWallAndSignalsItsImpact) {
    Playground world(R"({"Name": "Wall", "Box": [0.05, 9, 9], "Position": [10, 0, 0], "Components": {}},
                        {"Sphere": 1, "Position": [5, 0, 0], "Collider": {"Layer": "Ghost"}})" +
                     BodyNode("Ball", R"("Sphere": 0.25, "Collider": {"Material": {"Restitution": 0.5}})",
                              R"("Velocity": [100, 0, 0], "GravityScale": 0)"));
    world.Run(12);
    EXPECT_THAT(world.Body("Ball").Velocity, IsNear({-50, 0, 0}, 0.01_fx));
    EXPECT_THAT(world.TakeSignals(), ElementsAre("CollisionEnter Ball Wall", "CollisionEnter Wall Ball",
                                                 "CollisionExit Ball Wall", "CollisionExit Wall Ball"));
    // The signal arrives while the body still has its approach speed. The normal points from the
    // wall to the ball, and the point lies on the near face, at 10 - 0.05 / 2.
    EXPECT_THAT(world.Signals().VelocityAtLastCollision, IsNear({100, 0, 0}));
    EXPECT_THAT(world.Signals().LastCollision.Normal, IsNear(Vector::Left()));
    EXPECT_THAT(world.Signals().LastCollision.Point, IsNear({9.975_fx, 0, 0}));
}

// Without a bounce both move on together: 3 × 80 / (3 + 1) = 60.
TEST(PhysicsSystemTest, ACollisionKeepsMomentumAndWakesTheSleeper) {
    Playground world("{}" + BodyNode("Light", R"("Box": [1, 1, 1], "Position": [4, 0, 0])", R"("GravityScale": 0)") +
                     BodyNode("Heavy", R"("Sphere": 0.5)", R"("Mass": 3, "GravityScale": 0)"));
    world.Run(40);
    ASSERT_TRUE(world.Body("Light").IsSleeping);
    world.Body("Heavy").Velocity = {80, 0, 0};
    world.Run(10);
    EXPECT_THAT(world.Body("Light").Velocity, IsNear({60, 0, 0}, 0.01_fx));
    EXPECT_THAT(world.Body("Heavy").Velocity, IsNear({60, 0, 0}, 0.01_fx));
}

// The deck has no body and is moved by writing its pose, so its speed must be worked out from the
// change of pose. The crate slips until friction brings it up to speed, hence 1.9 and not 2.
TEST(PhysicsSystemTest, AMovingPlatformCarriesItsLoad) {
    Playground world(R"({"Name": "Deck", "Box": [9, 1, 9], "Position": [0, -0.5, 0], "Components": {}})" +
                     BodyNode("Crate", R"("Box": [1, 1, 1], "Position": [0, 0.5, 0])"));
    world.Run(60);
    for (int tick = 0; tick < 60; ++tick) {
        world.Pose("Deck").Position += Vector{2, 1, 0} * kTickSeconds;
        world.Run();
    }
    EXPECT_THAT(world.Body("Crate").Velocity, IsNear({2, 1, 0}, 0.02_fx));
    EXPECT_THAT(world.Pose("Crate").Position, IsNear({1.9_fx, 1.5_fx, 0}, 0.15_fx));
}

TEST(PhysicsSystemTest, ARopeHoldsUntilItIsRetargetedOrCut) {
    Playground world(R"({"Name": "Hook", "Position": [0, 0, 0], "Components": {}},
        {"Name": "Crane", "Position": [0, 5, 0], "Components": {}},
        {"Name": "Load", "Sphere": 0.5, "Position": [2, 0, 0], "Components": {"DynamicBody": {"Drag": 2},
            "BodyJoints": {"Joints": [{"ConnectedEntity": "@Hook", "MaxDistance": 3}]}}})");
    world.Run(400);
    EXPECT_THAT(world.Pose("Load").Position, IsNear({0, -3, 0}, 0.02_fx));

    // This refers to the joint inside the frame, so writing to it takes effect at the next step.
    // The load is then 8 from the crane and gets pulled up to 5 - 3 = 2.
    DistanceJoint& rope = world.Frame.Resolve(world.Frame.Get<BodyJoints>(world.Entity("Load")).Joints)[0];
    rope.ConnectedEntity = world.Entity("Crane");
    world.Run(120);
    EXPECT_THAT(world.Pose("Load").Position, IsNear({0, 2, 0}, 0.02_fx));
    rope.Enabled = false;
    world.Run(60);
    EXPECT_LT(world.Pose("Load").Position.Y, 0);
}

// Hero has two shapes in each trigger, yet one enter is expected per trigger, and no repeats over
// three ticks. Pad has no components and is static collider 0; Ring is an entity, so it can be
// moved or destroyed, after which its name can no longer be found.
TEST(PhysicsSystemTest, TriggersSignalOnceAndExitHoweverTheOverlapEnds) {
    const std::string nodes = R"({"Name": "Pad", "Box": [2, 2, 2], "Collider": {"IsTrigger": true}},
        {"Name": "Ring", "Sphere": 1, "Collider": {"IsTrigger": true}, "Components": {}},
        {"Name": "Hero", "Components": {"CharacterMover": {}, "ShapeCollider": {"Shapes": [{"Sphere": 0.5}, {"Box": [1, 1, 1]}]}}})";
    const std::pair<void (*)(Playground&), std::vector<std::string>> cases[] = {
        {[](Playground& world) { world.Pose("Ring").Position.X = 9; }, {"TriggerExit Ring Hero"}},
        {[](Playground& world) { world.Frame.Destroy(world.Entity("Ring")); }, {"TriggerExit nobody Hero"}},
        {[](Playground& world) { SetStaticColliderEnabled(world.Frame, 0, false); }, {"TriggerExit Pad Hero"}},
        {[](Playground& world) { world.Collider("Hero").Enabled = false; },
         {"TriggerExit Pad Hero", "TriggerExit Ring Hero"}},
    };
    for (const auto& [end, exits] : cases) {
        Playground world(nodes);
        world.Run(3);
        EXPECT_THAT(world.TakeSignals(), ElementsAre("TriggerEnter Pad Hero", "TriggerEnter Ring Hero"));
        end(world);
        world.Run(3);
        EXPECT_EQ(world.TakeSignals(), exits);
    }
}

/// Every kind of contact at once: bodies of each shape tumble onto a turning deck, through a trigger and past a walker.
const std::string kCommotion =
    kTiledFloor + R"(, {"Box": [9, 2, 9], "Position": [0, 2, 0], "Collider": {"IsTrigger": true}},
    {"Name": "Deck", "Box": [7, 0.5, 2], "Position": [0, 0.25, 0], "Components": {}},
    {"Name": "Walker", "Position": [-5, 0, 0], "Components": {"CharacterMover": {},
        "ShapeCollider": {"Capsule": [0.4, 1.7], "Offset": [0, 0.85, 0]}}})" +
    BodyNode(
        "Crate",
        R"("Box": [1, 0.6, 1.4], "Position": [0.5, 2, 0], "Repeat": {"Count": 6, "Step": [0, 1.5, 0], "Orbit": 70, "Turn": [25, 0, 0]})") +
    BodyNode("Ball",
             R"("Sphere": 0.5, "Position": [2, 2, 0], "Repeat": {"Count": 6, "Step": [0, 1, 0], "Orbit": 50})") +
    BodyNode(
        "Pin",
        R"("Capsule": [0.3, 1.5], "Position": [0, 12, 0], "Repeat": {"Count": 4, "Step": [0, 2, 0], "Turn": [0, 0, 35]})");

// Changes depend only on the frame's number, so a peer that replays a tick makes the same ones.
// Anything drawn from outside the frame would set the peers apart.
void Stir(Playground& world) {
    const int tick = world.Frame.Number();
    world.Pose("Deck").Rotation = FixedQuaternion::Euler(0, tick, 0);
    // 210 = 10 × 20 + 10, the tile centred on (1, 1), beneath the tumbling bodies.
    if (tick == 50) SetStaticColliderEnabled(world.Frame, 210, false);
    if (tick == 70) world.Frame.Destroy(world.Entity("Crate1"));
    world.Run();
    const EntityHandle walker = world.Entity("Walker");
    world.Frame.Get<CharacterMover>(walker).Move(world.Frame, walker, Vector::Right());
}

TEST(PhysicsSystemTest, APeerThatJoinsOrRollsBackStaysInStep) {
    Playground world(kCommotion);
    Playground joiner(kCommotion);
    for (int tick = 0; tick < 180; ++tick) {
        if (tick % 20 == 0) {
            // The joiner runs eight ticks ahead and then loads the other peer's frame, so whatever
            // its session remembers of the dropped ticks must not affect what follows. Signals are
            // kept outside the frame, so those of the dropped ticks are thrown away by hand.
            for (int ahead = 0; ahead < 8; ++ahead) Stir(joiner);
            Snapshot::Read(Snapshot::Write(world.Frame), joiner.Frame);
            joiner.TakeSignals();
        }
        Stir(world);
        Stir(joiner);
        ASSERT_EQ(Snapshot::Checksum(joiner.Frame), Snapshot::Checksum(world.Frame)) << tick;
        ASSERT_EQ(joiner.TakeSignals(), world.TakeSignals()) << tick;
    }
    // Two peers in one process could agree and still differ from another machine, so the sum is
    // also held against a constant. Raw fixed-point values add up as integers, without rounding.
    int64_t fingerprint = 0;
    for (const auto [entity, pose] : world.Frame.Each<EntityTransform>())
        fingerprint += (pose.Position.X + pose.Position.Y + pose.Position.Z).Raw;
    EXPECT_EQ(fingerprint, 551749) << "It must be the same on every processor, and changes only with the solver";
}

TEST(PhysicsSystemTest, SurvivesAnyValuesThatASnapshotMayHold) {
    Playground world(kCommotion);
    for (int tick = 0; tick < 60; ++tick) Stir(world);
    world.Collider("Ball0").AddShape(world.Frame, Shape::Box(Vector::One()));
    const Bytes sound = Snapshot::Write(world.Frame);

    SimRandom random;
    int accepted = 0;
    for (int round = 0; round < 300; ++round) {
        Bytes hostile = sound;
        for (int i = 0; i < 12; ++i) hostile[random.Next(0, static_cast<int>(hostile.size()))] = random.NextBits();
        try {
            Snapshot::Read(hostile, world.Frame);
        } catch (const DecodeError&) {
            // Refusing the bytes is as good an outcome as surviving them; any other exception
            // fails the test.
            continue;
        }
        ++accepted;
        world.Run(2);
        // Movers are driven separately, with whatever velocity the snapshot gave them, since their
        // queries run outside the step.
        for (auto [entity, mover] : world.Frame.Each<CharacterMover>()) mover.Move(world.Frame, entity, mover.Velocity);
    }
    // Guards against a test that passes because nearly every snapshot was refused.
    EXPECT_GT(accepted, 20);
}

}  // namespace
}  // namespace zovu::lockstep
