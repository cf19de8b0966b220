/*
 * Walks a character through small scenes and compares where it ends up, or how it fares tick by
 * tick, with numbers worked out from the scene. Walker builds the scene from node text, puts the
 * character into its frame and passes itself to the mover as the callbacks, so that a move fills
 * Contacts and Triggers. In a tick the world runs first and the character moves second, so a test
 * sets poses, velocities or jumps before it calls Walk. The expected numbers fit a character of
 * radius 0.4 with a top speed of 6, at 60 ticks a second.
 */
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "tests/platform/lockstep/physics/Playground.h"

namespace zovu::lockstep {
namespace {

using testing::ElementsAre;
using Vector = FixedVector3;

/// A character with the default config, which passes through shapes of user tag 9.
class Walker final : public MoverCallbacks {
public:
    // Members are initialised in the order of their declaration, not of this list: World must stay
    // first, then Entity, as the two references below them are bound to components that are added
    // to that world's frame.
    explicit Walker(const std::string& nodes, const Vector& start = {})
        : World(nodes),
          Entity(World.Frame.Create()),
          Position(World.Frame.Add(Entity, EntityTransform{start}).Position),
          Mover(World.Frame.Add<CharacterMover>(Entity)) {}

    // Both lists are cleared in each tick, so after a walk of many ticks they hold what the last
    // move reported and nothing older.
    void Walk(const Vector& direction, int ticks = 1) {
        for (int tick = 0; tick < ticks; ++tick) {
            Contacts.clear();
            Triggers.clear();
            World.Run();
            Mover.Move(World.Frame, Entity, direction, this);
        }
    }

    // A contact is recorded before the verdict, so a shape of tag 9 shows up in Contacts although
    // the character passes through it.
    bool MoverCollision(SimFrame&, EntityHandle, const QueryHit& hit) override {
        Contacts.push_back(hit);
        return hit.UserTag != 9;
    }
    void MoverTrigger(SimFrame&, EntityHandle, const QueryHit& hit) override { Triggers.push_back(hit.UserTag); }

    Playground World;
    EntityHandle Entity;
    // Refers to the component in the frame, so a test sees the new position after each move
    // without asking again.
    Vector& Position;
    CharacterMover& Mover;
    std::vector<QueryHit> Contacts;  ///< Of the last move, as are the triggers.
    std::vector<int> Triggers;
};

// Turns the whole tiled floor about the Z axis: with a positive angle it rises towards positive X,
// so walking right is walking uphill.
std::string Slope(int degrees) {
    return fmt::format(R"({{"Rotation": [0, 0, {}], "Children": [{}]}})", degrees, kTiledFloor);
}

// The wall's face lies at 0.9 - 0.5 = 0.4 in Z, just the character's radius from its path at Z 0.
// It has a seam at every metre along X and at every 0.35 of height.
TEST(CharacterMoverTest, CrossesSeamsInFloorAndWallAtAnEvenPace) {
    Walker walker(kTiledFloor + R"(, {"Box": [1, 0.35, 1], "Position": [-10, 0.175, 0.9],
        "Repeat": [{"Count": 30, "Step": [1, 0, 0]}, {"Count": 8, "Step": [0, 0.35, 0]}]})",
                  {-9, 0, 0});
    const Vector alongAndIntoWall{0.8_fx, 0, 0.6_fx};
    // Gets the character up to speed first, so that the loop can demand the same step of each
    // tick.
    walker.Walk(alongAndIntoWall, 40);
    for (int tick = 0; tick < 200; ++tick) {
        const Vector before = walker.Position;
        walker.Walk(alongAndIntoWall);
        // Of the top speed of 6, the part along the wall is 6 * 0.8 = 4.8, and the push into the
        // wall must neither slow it nor lift the character.
        ASSERT_THAT(walker.Position, IsNear({before.X + 4.8_fx * kTickSeconds, 0, 0}, 0.0002_fx)) << tick;
        ASSERT_TRUE(walker.Mover.Grounded);
    }
}

// The first round jumps without pushing, the second while pushing into a wall with a seam every
// 0.5 of height. Both must reach the same height.
TEST(CharacterMoverTest, JumpsAsHighBesideAWallOfBlocksAsInTheOpen) {
    for (const Vector direction : {Vector::Zero(), Vector::Forward()}) {
        Walker walker(
            kTiledFloor +
            R"(, {"Box": [9, 0.5, 1], "Position": [0, 0.25, 0.9], "Repeat": {"Count": 9, "Step": [0, 0.5, 0]}})");
        walker.Walk(direction);
        walker.Mover.Jump(walker.World.Frame);
        // Jump itself leaves Grounded as it is; the character takes off in the next move.
        EXPECT_TRUE(walker.Mover.Grounded);
        walker.Walk(direction, 21);
        EXPECT_THAT(walker.Position.Y, IsNear(1.7_fx, 0.02_fx));
        // A second jump at a height of 1.7 must do nothing, or the character would not be back on
        // the floor 23 ticks later.
        walker.Mover.Jump(walker.World.Frame);
        walker.Walk(direction, 23);
        EXPECT_EQ(walker.Position.Y, 0);
        EXPECT_TRUE(walker.Mover.Grounded);
    }
}

TEST(CharacterMoverTest, HoldsOnAGentleSlopeAndKeepsItsFeetOnIt) {
    // Starts above the slope, and gets 30 ticks to land and settle before its place of rest is
    // taken.
    Walker walker(Slope(45), {0, 1, 0});
    walker.Walk({}, 30);
    const Vector rest = walker.Position;
    walker.Walk({}, 120);
    EXPECT_THAT(walker.Position, IsNear(rest));

    for (const Vector direction : {Vector::Right(), Vector::Left()}) {
        for (int tick = 0; tick < 60; ++tick) {
            walker.Walk(direction);
            // Goes up the slope first and then down it. Downhill is the harder part, as a
            // character that merely moved sideways would leave the ground and have no contact.
            ASSERT_TRUE(walker.Mover.Grounded && !walker.Contacts.empty()) << tick;
        }
        // Velocity stays level on the slope: its whole 6 lies along the direction walked, with
        // nothing in Y.
        EXPECT_THAT(walker.Mover.Velocity, IsNear(direction * 6));
    }
}

TEST(CharacterMoverTest, SlidesOffASteepSlopeButCanJumpOutOfACrevice) {
    // At X 3 the slope is 3 * tan(58) = 4.8 high, so the character comes down on it from 6. It
    // pushes uphill all the way and must still end on the floor.
    Walker climber(kTiledFloor + "," + Slope(58), {3, 6, 0});
    climber.Walk(Vector::Right(), 120);
    EXPECT_THAT(climber.Position.Y, IsNear(0));

    Walker wedged(Slope(65) + "," + Slope(-65), {0.3_fx, 4, 0});
    wedged.Walk({}, 120);
    // The two slopes form a V with 25 degrees between each side and the vertical. A ball of radius
    // 0.4 rests in it with its centre at 0.4 / sin(25) = 0.946, which puts the feet at 0.546.
    EXPECT_THAT(wedged.Position, IsNear({0, 0.546_fx, 0}, 0.05_fx));
    // Either side alone is too steep to stand on, but wedged between both the character counts as
    // grounded.
    EXPECT_TRUE(wedged.Mover.Grounded);
}

// The kerb begins at X 1 with its top at 0.3. The ledge on it has its face at X 5 and its top at
// 1.35, too high to step onto.
TEST(CharacterMoverTest, WalksOntoAKerbAndMeetsALedgeLowDown) {
    Walker walker(
        kTiledFloor +
        R"(, {"Box": [9, 0.6, 9], "Position": [5.5, 0, 0]}, {"Box": [2, 2.7, 9], "Position": [6, 0, 0], "Collider": {"UserTag": 1}})");
    for (int tick = 0; tick < 60; ++tick) {
        walker.Walk(Vector::Right());
        ASSERT_TRUE(walker.Mover.Grounded) << tick;
        // The bound is just above the kerb's top, so a hop on the way up would fail here even if
        // the character landed well.
        ASSERT_LT(walker.Position.Y, 0.32_fx) << tick;
    }
    EXPECT_THAT(walker.Position, IsNear({4.6_fx, 0.3_fx, 0}));
    ASSERT_EQ(walker.Contacts.size(), 2);
    // The ledge is touched at the height of the lower ball's centre: 0.3 for the kerb and 0.4 for
    // the radius.
    EXPECT_THAT(walker.Contacts[0].Point, IsNear({5, 0.7_fx, 0}, 0.02_fx));
    EXPECT_THAT(walker.Contacts[1].Normal, IsNear(Vector::Up()));
}

TEST(CharacterMoverTest, NothingThinIsMissedAtFullSpeed) {
    // The slab is 0.01 thick. Varying the height varies which part of a tick's fall meets it, so
    // that one lucky step cannot hide a miss.
    for (Fixed64 height = 60; height < 60.7_fx; height += 0.1_fx) {
        Walker walker(R"({"Box": [4, 0.01, 4], "Position": [0, -0.005, 0]})", {0, height, 0});
        walker.Walk({}, 160);
        EXPECT_THAT(walker.Position.Y, IsNear(0));
    }
    Walker dasher(kTiledFloor + R"(, {"Box": [0.01, 9, 9], "Position": [5, 0, 0]})");
    dasher.Mover.MaxSpeed = 90;
    dasher.Mover.Velocity = {5000, 0, 0};
    dasher.Walk(Vector::Right());
    // The speed of 5000 is cut to the maximum of 90 before the step, and 90 / 60 = 1.5.
    EXPECT_THAT(dasher.Position.X, IsNear(1.5_fx, 0.01_fx));
    dasher.Walk(Vector::Right(), 5);
    // At 1.5 a tick one step would leap right over the wall. The character must stop where it
    // touches: 5 - 0.005 for half the wall, less the radius of 0.4.
    EXPECT_THAT(dasher.Position.X, IsNear(4.595_fx));
}

TEST(CharacterMoverTest, StopsUnderACeilingAndInASharpCorner) {
    Walker jumper(kTiledFloor + R"(, {"Box": [9, 1, 9], "Position": [0, 2.7, 0]})");
    jumper.Mover.Jump(jumper.World.Frame, true);
    jumper.Walk({}, 5);
    // The ceiling's underside is at 2.7 - 0.5 = 2.2, while a free jump would lift the feet to
    // about 1.7.
    EXPECT_LE(jumper.Position.Y, 0.501_fx);
    EXPECT_LE(jumper.Mover.Velocity.Y, 0);

    Walker runner(kTiledFloor + R"(, {"At": [[6, 0, 0, 20], [6, 0, 0, -20]], "Box": [12, 9, 0.02]})");
    runner.Walk(Vector::Right(), 120);
    // The boards cross at X 6 with 20 degrees between each and the path. The radius and half a
    // board make 0.41, and 0.41 / sin(20) = 1.2, so the centre stops 1.2 before the crossing.
    EXPECT_THAT(runner.Position, IsNear({4.8_fx, 0, 0}, 0.05_fx));
}

TEST(CharacterMoverTest, ReportsTriggersOnEveryMoveAndPassesWhatIsVetoed) {
    Walker walker(kTiledFloor +
                  R"(, {"Box": [1, 9, 9], "Position": [2, 0, 0], "Collider": {"UserTag": 9}, "Components": {}},
        {"Box": [4, 1, 4], "Position": [6, 0, 0], "Collider": {"IsTrigger": true, "UserTag": 1}},
        {"Sphere": 1, "Position": [6, 1, 0], "Collider": {"IsTrigger": true, "UserTag": 2}, "Components": {}})");
    walker.Walk(Vector::Right(), 60);
    // The single tick at the end shows that a trigger is reported again by each move spent inside
    // it, once per move, and not just on entry.
    for (const int ticks : {20, 1}) {
        walker.Walk({}, ticks);
        EXPECT_THAT(walker.Triggers, ElementsAre(1, 2));
    }
}

// The ram's face starts at X -0.5 and the wall's at 0.475, a gap of 0.975. The character needs
// 0.8, so after four ticks of 0.05 it no longer fits, and the ram keeps coming.
TEST(CharacterMoverTest, IsNotSqueezedThroughAThinWall) {
    Walker walker(kTiledFloor + R"(, {"Box": [0.05, 9, 99], "Position": [0.5, 0, 0]},
        {"Name": "Ram", "Box": [9, 9, 99], "Position": [-5, 0, 0], "Components": {}})");
    for (int tick = 0; tick < 30; ++tick) {
        walker.World.Pose("Ram").Position.X += 0.05_fx;
        walker.Walk(Vector::Right());
        // Touching the wall, the centre is at 0.475 - 0.4 = 0.075; beyond 0.1 it would be sinking
        // into the wall.
        ASSERT_LT(walker.Position.X, 0.1_fx) << tick;
    }
}

TEST(CharacterMoverTest, IsLiftedAndSweptByWhatMovesIntoIt) {
    Walker walker(R"({"Name": "Lift", "Box": [20, 1, 20], "Position": [0, -0.5, 0], "Components": {}},
                     {"Name": "Bar", "Capsule": [0.3, 30], "Position": [-1, 0, 0], "Components": {}})");
    walker.Walk({});
    for (int tick = 0; tick < 60; ++tick) {
        // Up for 40 ticks and down for 20: 4 - 2 leaves the lift at 2. On the way down the
        // character has to follow it without losing the ground.
        walker.World.Pose("Lift").Position.Y += tick < 40 ? 0.1_fx : -0.1_fx;
        walker.World.Pose("Bar").Position.X += 0.1_fx;
        walker.Walk({});
        ASSERT_TRUE(walker.Mover.Grounded) << tick;
        ASSERT_EQ(walker.Contacts.back().Entity, walker.World.Entity("Lift")) << tick;
    }
    // The bar ends at -1 + 60 * 0.1 = 5, and pushes the character ahead by both radii, 0.3 and
    // 0.4.
    EXPECT_THAT(walker.Position, IsNear({5.7_fx, 2, 0}, 0.01_fx));
}

}  // namespace
}  // namespace zovu::lockstep
