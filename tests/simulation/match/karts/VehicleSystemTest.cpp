/*
 * Drives the real kart through its suspension, gears, tyres, steering, jumps and recovery, and
 * compares the motion with expected ranges. A test builds a TestDrive, optionally with extra nodes
 * or changed vehicle data, feeds it steering and throttle, and reads speed, heading and tilt from
 * the kart's body and transform. Most checks allow a tolerance because they measure the outcome of
 * many physics ticks. Changes to the kart's tuning can therefore move these numbers even when the
 * code is unchanged.
 */
#include "simulation/match/karts/VehicleSystem.h"
#include "simulation/schema/match/MatchCommands.h"
#include "tests/simulation/support/Playground.h"

namespace zovu::simulation {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

constexpr int kSecond = kTicksPerSecond;

/// The game's kart on a wide floor. `vehicle` is JSON that is laid over its `VehicleState`.
class TestDrive : public Playground {
public:
    // The second argument of Playground is a bare run of settings members without outer braces.
    // The doubled braces are fmt escapes for single ones. The quarter second of stepping lets the
    // kart settle on its springs before a test reads or moves it.
    explicit TestDrive(std::string_view nodes = "{}", std::string_view vehicle = "{}")
        : Playground(nodes, fmt::format(R"("GameMode": "Racing", "CharacterPrototype":
                                           {{"Base": "Kart", "Components": {{"VehicleState": {}}}}})",
                                        vehicle)) {
        Step(kSecond / 4);
    }

    // Gives the input again for each tick and measures the tilt after each one, so that even a
    // short tip is caught. A plain Step afterwards lets the kart roll on without throttle or
    // steering.
    void Drive(Fixed64 steer, Fixed64 throttle, int ticks, bool turbo = false) {
        for (int tick = 0; tick < ticks; ++tick) {
            Hands(kFirstPlayer).Move({steer, 0, throttle});
            if (turbo) Hands(kFirstPlayer).HoldSprint();
            Step();
            WorstTilt = Max(WorstTilt, Tilt());
        }
    }

    VehicleState& Kart() { return Own<VehicleState>(); }
    // Turns the world velocity into the kart's own axes: Z runs along its nose, X is sideways slip
    // and Y points out of its roof. Speed is therefore negative when the kart rolls backwards.
    FixedVector3 LocalVelocity() { return Own<EntityTransform>().Rotation.Inverse() * Own<DynamicBody>().Velocity; }
    Fixed64 Speed() { return LocalVelocity().Z; }
    Fixed64 Heading() { return Own<EntityTransform>().Rotation.ToEuler().Y; }
    // An angle in degrees from upright: 0 on flat ground, 180 on the roof.
    Fixed64 Tilt() { return Angle(Own<EntityTransform>().Up(), FixedVector3::Up()); }

    // Grows over all Drive calls of one TestDrive and is never reset; ticks run through Step alone
    // are not measured.
    Fixed64 WorstTilt;
};

// Builds vehicle JSON in which both axles share the given tyre and keep the kart's other parts.
// The front axle comes first, which matches its use as Axles[0].
std::string WithTyres(std::string_view tyre) {
    const auto axle = [&](std::string_view name) {
        return fmt::format(R"({{"AxleConfig": "{}", "SuspensionConfig": "KartSuspension", "WheelConfig": "KartWheel",
                                "TireConfig": {}}})",
                           name, tyre);
    };
    return fmt::format(R"({{"Axles": [{}, {}]}})", axle("KartFrontAxle"), axle("KartRearAxle"));
}

TEST(VehicleSystem, AKartRestsOnItsSpringsAndStaysParkedOnASlope) {
    TestDrive drive(R"({"Box": [20, 1, 20], "Position": [50, 5, 0], "Rotation": [0, 0, 12]})");
    drive.Step(kSecond);
    EXPECT_THAT(drive.Position().Length(), Lt(0.05_fx));
    EXPECT_THAT(drive.Kart().Axles[0].WheelL.Suspension.CompressionPrevious, IsNear(0.15_fx, 0.01_fx));

    // Sets the kart above the slope, 50 units away from the level floor used so far. The first two
    // seconds let it land and settle; the next two measure whether it creeps.
    drive.Position() = {50, 6, 0};
    drive.Step(2 * kSecond);
    const FixedVector3 parked = drive.Position();
    drive.Step(2 * kSecond);
    EXPECT_THAT(drive.Tilt(), IsNear(12, 2));
    EXPECT_THAT(Distance(drive.Position(), parked), Lt(0.05_fx));
}

TEST(VehicleSystem, GoesUpThroughTheGearsBrakesAndThenReverses) {
    TestDrive drive;
    drive.Drive(0, 1, 4 * kSecond);
    EXPECT_THAT(drive.Speed(), IsNear(20, 2));
    EXPECT_EQ(drive.Kart().DriveTrain.Advanced.Gear, 2);

    // Half a second of braking must slow the kart but leave it rolling forwards, so reverse may
    // not be engaged yet. Only the longer pull below takes it through zero.
    drive.Drive(0, -1, kSecond / 2);
    EXPECT_THAT(drive.Speed(), AllOf(Gt(0), Lt(13)));
    EXPECT_FALSE(drive.Kart().DriveTrain.Advanced.Reverse);

    drive.Drive(0, -1, 4 * kSecond);
    EXPECT_THAT(drive.Speed(), IsNear(-10, 1)) << "held by the rev limit";
    // Gear 0 is the one in use while reversing.
    EXPECT_EQ(drive.Kart().DriveTrain.Advanced.Gear, 0);

    drive.Step(6 * kSecond);
    EXPECT_THAT(drive.Speed(), IsNear(0, 0.1_fx));
}

TEST(VehicleSystem, HoldsACornerAtFullSpeedAndNoSwerveTipsItOver) {
    TestDrive drive;
    // Starting 90 units back leaves floor ahead for the run-up and the corner.
    drive.Position().Z = -90;
    drive.Drive(0, 1, 3 * kSecond, true);
    // Without the turbo the kart reaches about 20, so 23 is out of reach of the engine alone.
    EXPECT_THAT(drive.Speed(), Gt(23)) << "with the turbo";

    drive.Drive(1, 1, kSecond);
    EXPECT_THAT(drive.Heading(), IsNear(55, 15));
    EXPECT_THAT(Abs(drive.LocalVelocity().X), Lt(2)) << "the tail stays in line";
    EXPECT_THAT(drive.Speed(), Gt(17));

    // Eight half-second swerves alternate between steering -9 and 9, far beyond the normal 1. The
    // first six are under throttle and the last two, numbers 6 and 7, under braking.
    for (int swerve = 0; swerve < 8; ++swerve) drive.Drive(swerve % 2 == 0 ? -9 : 9, swerve < 6 ? 1 : -1, kSecond / 2);
    EXPECT_THAT(drive.WorstTilt, Lt(8));
}

TEST(VehicleSystem, TheInnerWheelSteersFurtherAndBothReturnToTheCentre) {
    TestDrive drive;
    // A reference into the live component, so it shows the new angles after each Drive.
    const AxleState& front = drive.Kart().Axles[0];
    drive.Drive(-99, 1, kSecond / 2);
    // An input of -99 is held to the limit of 30 degrees. In this left turn the left wheel is the
    // inner one and turns to 37.6, the right only to 24.8, with the axle's angle between them.
    EXPECT_THAT(front.SteerAngle, IsNear(-30, 0.1_fx));
    EXPECT_THAT(front.WheelL.SteerAngle, IsNear(-37.6_fx, 0.3_fx));
    EXPECT_THAT(front.WheelR.SteerAngle, IsNear(-24.8_fx, 0.3_fx));
    EXPECT_EQ(drive.Kart().Axles[1].WheelL.SteerAngle, 0);

    drive.Step(kSecond / 4);
    // The centre is reached exactly, not just approached, so a released kart does not keep
    // drifting to one side.
    EXPECT_EQ(front.WheelL.SteerAngle, 0);
}

TEST(VehicleSystem, FliesOffARampAndLandsOnItsWheels) {
    TestDrive drive(R"({"Box": [12, 1, 16], "Position": [0, -0.5, 0], "Rotation": [-15, 0, 0]})");
    drive.Position() = {0, 0, -60};
    drive.Hands(kFirstPlayer).Move(FixedVector3::Forward());
    // Half a second of falling time proves real flight rather than a bump, and the sprint must be
    // locked during it.
    ASSERT_TRUE(drive.StepUntil([&] { return drive.Kart().TimeFalling > 0.5_fx; }, 6 * kSecond));
    EXPECT_FALSE(drive.Own<SprintController>().CanSprint);

    drive.Drive(0, 1, kSecond);
    EXPECT_TRUE(drive.Kart().IsGrounded);
    EXPECT_THAT(drive.Tilt(), Lt(3));
    EXPECT_THAT(drive.Heading(), IsNear(0, 3));
    EXPECT_THAT(drive.Speed(), Gt(16));
}

TEST(VehicleSystem, HopsOnlyOffTheGroundAndSteersAndLevelsOutInTheAir) {
    TestDrive drive;
    drive.Jump();
    const Fixed64 takeOff = drive.LocalVelocity().Y;
    EXPECT_THAT(takeOff, IsNear(7.5_fx, 0.5_fx));
    drive.Step(5);
    // The kart is still rising or falling from the first hop. A second hop would bring its upward
    // speed back to the take-off value.
    drive.Jump();
    EXPECT_THAT(drive.LocalVelocity().Y, Lt(takeOff));

    // Lifted to 30 and rolled by 60 degrees, the kart has to level out while falling, and there is
    // still height left to steer afterwards.
    drive.Own<EntityTransform>() = {{0, 30, 0}, FixedQuaternion::Euler({0, 0, 60})};
    drive.Drive(0, 1, kSecond);
    EXPECT_THAT(drive.Tilt(), Lt(5));
    drive.Drive(99, 1, kSecond / 2);
    EXPECT_THAT(drive.Heading(), IsNear(35, 2));
}

TEST(VehicleSystem, AKartOnItsRoofIsSetUprightFacingTheSameWay) {
    TestDrive drive;
    drive.Own<EntityTransform>() = {{0, 1.6_fx, 0}, FixedQuaternion::Euler({0, 70, 180})};
    // With rotation frozen the physics cannot roll the kart over, so only the vehicle system's own
    // recovery can bring the tilt below 90. That happens after about one second.
    drive.Own<DynamicBody>().FreezeRotation = true;

    EXPECT_THAT(drive.StepUntil([&] { return drive.Tilt() < 90; }), testing::Optional(IsNear(kSecond + 1, 2)));
    EXPECT_THAT(drive.Heading(), IsNear(70, 1));
    // The kart began at 1.6, so it is also lifted when it is set upright.
    EXPECT_THAT(drive.Position().Y, Gt(3));
}

TEST(VehicleSystem, ARespawnedKartStartsFromRest) {
    TestDrive drive;
    drive.Drive(1, 2, 2 * kSecond);
    drive.Command(kFirstPlayer, CommandRespawnEntity{.EntityRef = drive.Character});
    drive.Step(kSecond);

    // Any speed kept from the drive would have carried the kart away from the origin during the
    // last second.
    EXPECT_THAT(drive.Position().Length(), Lt(0.5_fx));
    EXPECT_THAT(drive.Heading(), IsNear(0, 5));
}

TEST(VehicleSystem, SmoothTyresDriveCornerAndStop) {
    TestDrive drive("{}", WithTyres(R"({"Type": "SmoothModel", "FrictionCurve": [[0.2, 0.9], [1.5, 1.2], [6, 0.9]],
                                        "Adherent": [0.2, 0.9], "Limit": [6, 0.9], "ForceAnchorOffset": 0.2})"));
    drive.Drive(0, 1, 3 * kSecond);
    EXPECT_THAT(drive.Speed(), Gt(8));
    EXPECT_THAT(drive.Heading(), IsNear(0, 5));

    drive.Drive(-1, 3, kSecond);
    EXPECT_THAT(drive.Heading(), Lt(-20));
    drive.Step(kSecond / 2);
    drive.Hands(kFirstPlayer).Move(-FixedVector3::Forward());
    // A negative speed means the kart has braked to a stop and begun to reverse.
    EXPECT_TRUE(drive.StepUntil([&] { return drive.Speed() < 0; }, 4 * kSecond));
    EXPECT_THAT(drive.WorstTilt, Lt(10));
}

TEST(VehicleSystem, WithoutAnEngineTheThrottleIsTheTorqueInBothDirections) {
    for (const int throttle : {1, -1}) {
        // The null removes the base kart's Advanced part, so the drive train has only its ARCADE
        // case.
        TestDrive drive("{}", R"({"DriveTrain": {"CaseName": "ARCADE", "Advanced": null, "Arcade": {}}})");
        drive.Drive(0, throttle, 3 * kSecond, true);
        // Multiplying by the throttle makes one range serve both directions: -0.5 in reverse
        // becomes 0.5. Even with the turbo held, the bare throttle value gives only a crawl.
        EXPECT_THAT(drive.Speed() * throttle, AllOf(Gt(0.02_fx), Lt(1))) << throttle;
    }
}

TEST(VehicleSystem, AFaultyKartIsAnError) {
    // The kart is built inside the lambda so that the matcher can catch what the constructor
    // throws.
    EXPECT_THAT([] { TestDrive("{}", R"({"AxleCount": 5})"); },
                testing::ThrowsMessage<SimError>("Vehicle has more axles (5) than a VehicleData can handle (4)."));
    // A gear box with a reverse ratio but no forward ones must be refused with an error that names
    // the lacking field.
    EXPECT_THAT([] { TestDrive("{}", R"({"DriveTrain": {"Advanced": {"GearBoxConfig": {"ReverseRatio": 3}}}})"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("ForwardRatios")));
}

}  // namespace
}  // namespace zovu::simulation
