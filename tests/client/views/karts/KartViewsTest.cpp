/*
 * Plays on the kart track and checks that the visible and audible parts of a kart follow the
 * driving: steered wheels, suspension, engine pitch, the driver's head and the turbo flames. The
 * fixture starts the race before each test and offers short ways to those parts. The tuning panel
 * is tested apart from the driving, with an event that the test raises itself.
 */
#include <gmock/gmock.h>

#include "client/session/camera/CameraRotation.h"
#include "client/views/karts/KartEngineSound.h"
#include "client/views/karts/VehicleStats.h"
#include "client/views/karts/VehicleView.h"
#include "platform/engine/render/components/Animator.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/scene/World.h"
#include "simulation/match/karts/VehicleData.h"
#include "simulation/schema/karts/KartEvents.h"
#include "tests/client/views/karts/RaceTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace simulation;

class KartViewsTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        Play("KartRace");
    }

    // The yaw is measured as a difference from 0, so a wheel that points straight ahead along the
    // kart reads 0.
    float YawOf(const QString& part) { return engine::DeltaAngle(0, EulerAngles(Part(part).LocalRotation()).y()); }
    AudioSource& Engine() { return *Player().Object().Require<KartEngineSound>().Sources().front(); }
    // Returns a copy, so a position taken earlier can be compared with the present one.
    QVector3D Head() { return Part("Driver").Require<ModelRenderer>().Socket("Head")->LocalPosition(); }
};

TEST_F(KartViewsTest, EveryKartHasAColourOfItsOwnAndASeatedDriver) {
    // Equal names fall together in the set, so a size of 6 means six different bodies and not
    // merely six karts.
    std::set<QString> bodies;
    for (const VehicleView* kart : FindComponents<VehicleView>()) {
        bodies.insert(kart->Object().Find("Body")->Require<ModelRenderer>().ModelName());
        EXPECT_EQ(kart->Object().Find("Driver")->Require<Animator>().CurrentClip(), "Drive");
    }
    EXPECT_EQ(bodies.size(), 6u);
}

TEST_F(KartViewsTest, TheKeysSteerTheKartWhereverItFacesAndTheCameraFollows) {
    // The kart starts turned by 60 degrees. If W drove along the world's axes and not the kart's,
    // the heading would not stay near 60.
    Teleport({14, 0, 74}, 60);
    HoldKey(Qt::Key_W);
    Advance(1);
    EXPECT_NEAR(EulerAngles(Player().Object().Rotation()).y(), 60, 2);
    EXPECT_EQ(YawOf("Axle0/Left"), 0);

    // Without W the kart still rolls on, and does not take the stick for the brake.
    ReleaseKey(Qt::Key_W);
    HoldKey(Qt::Key_D);
    Advance(0.5);
    EXPECT_GT(Player().Read<DynamicBody>()->Velocity.Length(), 6);
    EXPECT_GT(YawOf("Axle0/Left"), 15);
    // In a right turn the right wheel is on the inside and has to turn further than the left one.
    // The rear axle does not steer.
    EXPECT_GT(YawOf("Axle0/Right"), YawOf("Axle0/Left"));
    EXPECT_EQ(YawOf("Axle1/Right"), 0);
    // The kart faced about 60 degrees before D was held, so a camera yaw above 68 shows that the
    // camera turns with it.
    EXPECT_GT(Player().Object().Require<CameraRotation>().Yaw(), 68);
}

TEST_F(KartViewsTest, WheelsEngineHeadAndFlamesAnswerToTheDriving) {
    // These values are taken at rest, before a key is down, as the base for the comparisons below.
    const float idlePitch = Engine().Pitch;
    const QVector3D head = Head();
    const QQuaternion wheel = Part("Axle1/Left/Wheel").LocalRotation();
    EXPECT_NEAR(Part("Axle1/Left").LocalPosition().y(), 0.3f, 0.01f);
    EXPECT_FALSE(Part("Turbo").IsActive());

    HoldKey(Qt::Key_W);
    HoldKey(Qt::Key_Shift);
    Advance(0.5);
    EXPECT_TRUE(Engine().IsPlaying());
    EXPECT_GT(Engine().Pitch, idlePitch + 0.3f);
    // Speeding up pushes the head back along its z axis, by more than 0.03.
    EXPECT_LT(Head().z(), head.z() - 0.03f);
    EXPECT_NE(Part("Axle1/Left/Wheel").LocalRotation(), wheel);
    EXPECT_TRUE(Part("Turbo").IsActive());

    PressKey(Qt::Key_Space);
    Advance(0.3);
    // Off the ground the wheel hangs at half its resting height of 0.3.
    EXPECT_NEAR(Part("Axle1/Left").LocalPosition().y(), 0.15f, 0.01f) << "the wheels hang in the air";
}

TEST_F(KartViewsTest, TheTuningPanelAppearsWithItsFirstFigures) {
    EXPECT_FALSE(IsShown("VehicleStats/summary"));

    const EntityHandle kart = Player().Entity();
    // A body made up here fixes the speed: 10 metres per second are 36.0 km/h.
    DynamicBody body{.Velocity = {0, 0, 10}};
    VehicleData vehicle;
    vehicle.Reset(Frame(), {kart, &Frame().Get<VehicleState>(kart), &Frame().Get<EntityTransform>(kart), &body});
    // The event carries the address of a local, which has to stay alive through the steps in which
    // the panel reads the figures.
    Frame().Raise(EventVehicleDataUpdate{kart, &vehicle});
    Step(2);

    EXPECT_THAT(TextOf("VehicleStats/summary").toStdString(), testing::StartsWith("36.0 Km/h, gear 1"));
    // The empty index stands for the root of the model, so this counts the top-level rows, one for
    // each wheel.
    EXPECT_EQ(FindComponent<VehicleStats>()->Wheels().rowCount({}), 4);
}

}  // namespace
}  // namespace zovu::client
