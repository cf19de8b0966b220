/*
 * Checks platforms that move and turn, the riders they carry, and obstacles that spin. Curves and
 * amplitudes in the map's JSON define the motion, and the expected positions follow from them at
 * 60 ticks a second. Ride sets a player on a deck and measures where it stands in the deck's own
 * space, which tells being carried apart from merely moving. The remaining tests read the
 * transforms directly.
 */
#include "simulation/schema/movement/PlatformComponents.h"
#include "tests/simulation/support/Playground.h"

namespace zovu::simulation {
namespace {

/// A platform at height 5, on which the player stands two units along X from its middle.
class Ride : public Playground {
public:
    explicit Ride(std::string_view config)
        : Playground(fmt::format(R"({{"Name": "Deck", "Box": [8, 1, 8], "Position": [30, 4.5, 0],
                                      "Components": {{"Platform": {{"Config": {}}}}}}})",
                                 config)) {
        // The deck is one unit thick around height 4.5, so half a unit above its middle is the
        // surface. Standing off centre means that a turning deck has to move the rider too.
        Position() = PositionOf("Deck") + FixedVector3{2, 0.5_fx, 0};
        Step(2);
    }

    // In the deck's own space a rider who is carried stays at one point, however the deck moves or
    // turns.
    FixedVector3 Seat() { return Frame().Get<EntityTransform>(Node("Deck")).InverseTransformPoint(Position()); }
};

constexpr std::string_view kSteadyAlongZ =
    R"({"MovementAxis": "Z", "MovementAmplitude": 30, "ZMovementCurve": [[0, 0], [10, 1]]})";

TEST(Platforms, GoForthAndBackFromWhereTheyStandWithoutDrifting) {
    TestMatch match(R"({"Nodes": [{"Name": "Deck", "Position": [30, 0, 0], "Components": {"Platform": {"Config": {
        "MovementAxis": "X", "MovementAmplitude": 6, "XMovementCurve": [[0, 0], [1, 1]], "YMovementCurve": [[0, 0], [1, 1]]}}}}]})");
    const EntityHandle deck = match.Node("Deck");
    const FixedVector3& position = match.Frame().Get<EntityTransform>(deck).Position;

    match.Step();
    EXPECT_THAT(match.Frame().Get<Platform>(deck).PositionDelta.X, IsNear(0.1_fx, 0.01_fx));
    match.Step(kTicksPerSecond - 1);
    EXPECT_THAT(position.X, IsNear(36, 0.01_fx));
    // One second goes out and one comes back, so ten seconds make five round trips. The start must
    // be met exactly, since any rounding left over from a trip would add up.
    match.Step(9 * kTicksPerSecond);
    EXPECT_EQ(position, (FixedVector3{30, 0, 0}));
}

TEST(Platforms, MeasureTheirFirstTurnFromHowTheyWerePlaced) {
    TestMatch match(R"({"Nodes": [{"Name": "Deck", "Rotation": [0, 90, 0],
                                    "Components": {"Platform": {"Config": "Turntable"}}}]})");
    // A turn of 360 degrees over 8 * 60 ticks is 0.75 a tick. The 90 degrees of its placing must
    // not show up in that first step.
    match.Step();
    // The turntable goes round in eight seconds.
    EXPECT_THAT(match.Frame().Get<Platform>(match.Node("Deck")).RotationDelta.ToEuler().Y, IsNear(0.75_fx, 0.01_fx));
}

TEST(Platforms, CarryWhoStandsOnThem) {
    for (const char* config :
         {R"({"Base": "Slider", "MovementAxis": ["X", "Z"], "MovementAmplitude": 9})",
          R"({"Base": "Slider", "MovementAxis": "Y", "MovementAmplitude": 5})", R"("Turntable")"}) {
        Ride match(config);
        const FixedVector3 seat = match.Seat();
        match.Step(10 * kTicksPerSecond);
        EXPECT_LT(Distance(match.Seat(), seat), 0.05_fx) << config;
    }
}

TEST(Platforms, AJumperKeepsMostOfTheirSpeed) {
    Ride match(kSteadyAlongZ);
    // The deck does 30 units in 10 seconds, which is 3 a second. Falling behind by 0.45 instead of
    // 2.3 means that about four fifths of the speed is kept.
    const Fixed64 seat = match.Seat().Z;
    match.Jump();
    match.Land();
    // It would fall behind by 2.3 with none of it.
    EXPECT_THAT(seat - match.Seat().Z, IsNear(0.45_fx, 0.1_fx));
}

TEST(Platforms, OneThatIsDestroyedDropsItsRider) {
    Ride match(kSteadyAlongZ);
    match.Frame().Destroy(match.Node("Deck"));
    match.Step(kTicksPerSecond);
    EXPECT_THAT(match.Position().Y, IsNear(0, 0.01_fx));
}

TEST(Obstacles, SpinAboutAWorldAxisAndSwingTheirFollowers) {
    Playground match(R"(
        {"Name": "Hub", "Position": [20, 9, 0], "Components": {"Rotation": {"Config": {
            "RotationAxis": "Z", "Amplitude": 360, "SpeedScale": 0.5, "ZRotationCurve": [[0, 0], [1, 1]]}}}},
        {"Name": "Gondola", "Position": [24, 9, 0], "Components": {"TransformFollower": {"Target": "@Hub"}}})");
    const EntityHandle gondola = match.Node("Gondola");

    // The Playground has already run some ticks, so this steps up to tick 150 and not by 150. That
    // is 2.5 seconds at half speed, or 1.25 turns, which takes the offset of 4 along X to 4 along
    // Y.
    match.Step(150 - match.Frame().Number());
    EXPECT_LT(Distance(match.PositionOf("Gondola"), {20, 13, 0}), 0.05_fx) << "after a turn and a quarter";
    EXPECT_EQ(match.Frame().Get<EntityTransform>(gondola).Rotation, FixedQuaternion::Identity());

    match.Frame().Destroy(match.Node("Hub"));
    match.Step();
    EXPECT_FALSE(match.Frame().Exists(gondola));
}

TEST(Obstacles, ACurveWithoutLengthDoesNotTurn) {
    // A single key gives the curve no length to run through, and its value of 1 must not appear as
    // a turn of 90 degrees.
    Playground match(R"({"Name": "Hub", "Components": {"Rotation": {"RandomInitialAccumulation": true,
        "Config": {"Amplitude": 90, "XRotationCurve": [[0, 1]]}}}})");
    EXPECT_EQ(match.Frame().Get<EntityTransform>(match.Node("Hub")).Rotation, FixedQuaternion::Identity());
}

}  // namespace
}  // namespace zovu::simulation
