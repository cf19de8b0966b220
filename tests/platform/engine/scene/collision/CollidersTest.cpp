/*
 * Casts rays and spheres, measures overlaps and follows trigger signals in small scenes whose
 * geometry is simple enough to work out by hand. Place builds an object with one collider, and
 * DistanceAhead casts from the origin along kForward and gives the distance of the hit, or -1 for
 * a miss. The trigger test moves its walker first and then calls Step, because visits are compared
 * frame by frame.
 */
#include "platform/engine/scene/collision/Colliders.h"
#include "platform/engine/scene/collision/Trigger.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::engine {
namespace {

using testing::ElementsAre;

class CollidersTest : public ApplicationTest {
protected:
    static Collider& Place(QVector3D position, const Collider::Settings& settings) {
        SceneObject& object = SceneObject::Create("Thing");
        object.SetPosition(position);
        return object.Add<Collider>(settings);
    }

    static float DistanceAhead(LayerMask layers, float radius = 0) {
        const auto hit = Colliders::SphereCast({{}, kForward}, radius, 20, layers);
        return hit ? hit->Distance : -1;
    }
};

TEST_F(CollidersTest, ARayHitsTheNearestColliderOfItsLayersAsItStandsNow) {
    Place({}, {.Size = kOne * 2});  // the ray starts inside
    Place({0, 0, -5}, {});
    // Its centre lies beyond the 20 units that the casts reach.
    Place({0, 0, 21}, {});
    Collider& ball = Place({0, 0, 4}, {.Layer = Layer::Character, .Radius = 1});
    SceneObject& wall = Place({0, 0, 10}, {.Size = {6, 1, 2}}).Object();

    // The ball's centre is at 4 and its radius is 1, so the ray meets it at 3, before the wall.
    EXPECT_FLOAT_EQ(DistanceAhead(Layer::Scenery | Layer::Character), 3);
    // The wall is 2 deep around 10, so its face is at 9, and a sphere of radius 0.5 stops at 8.5.
    EXPECT_FLOAT_EQ(DistanceAhead(Layer::Scenery, 0.5f), 8.5f);
    EXPECT_EQ(Colliders::Raycast({{}, kForward}, 20, Layer::Scenery)->Normal, -kForward);

    wall.SetRotation(Euler(0, 90, 0));
    wall.SetLocalScale(kOne * 2);
    // The turn lays the 6 unit side along the ray and the scale doubles it to 12, so the face is
    // at 10 - 6 = 4.
    EXPECT_NEAR(DistanceAhead(Layer::Scenery), 4, 1e-4);

    // The turned wall reaches 2 units sideways, so a shift of 2.2 clears the ray.
    wall.SetPosition({2.2f, 0, 10});
    ball.SetEnabled(false);
    EXPECT_EQ(DistanceAhead(Layer::Scenery | Layer::Character), -1);
}

TEST_F(CollidersTest, AnOverlapMeasuresToTheSurface) {
    // The plank runs from x = 1.5 to 10.5: its surface is within the radius of 2 though its centre
    // is not.
    Collider& plank = Place({6, 0, 0}, {.Layer = Layer::Interactable, .Size = {9, 1, 1}});
    // No coordinate exceeds 2, yet the centre is about 3.46 away, so a test by bounding box would
    // wrongly find it.
    Place({2, 2, 2}, {.Layer = Layer::Interactable});
    Place({}, {});
    std::vector<Collider*> found;
    Colliders::OverlapSphere({}, 2, Layer::Interactable, found);
    EXPECT_THAT(found, ElementsAre(&plank));
}

TEST_F(CollidersTest, ATriggerSeesACharacterComeAndGoAndBeDestroyed) {
    auto& trigger = Place({}, {.Layer = Layer::Zone, .Size = kOne * 4}).Object().Add<Trigger>();
    std::string visits;
    QObject::connect(&trigger, &Trigger::Entered, [&] { visits += "+"; });
    QObject::connect(&trigger, &Trigger::Exited, [&] { visits += "-"; });

    SceneObject& walker = Place({}, {.Layer = Layer::Character, .Radius = 0.5f}).Object();
    // The zone ends at 2 and the walker adds 0.5, so contact begins below 2.5: out, in, still in,
    // out, in. Destroying the walker then gives the last exit.
    for (const float x : {3.0f, 2.4f, 0.0f, -3.0f, 1.0f}) {
        walker.SetPosition({x, 0, 0});
        Step();
    }
    walker.Destroy();
    Step();
    EXPECT_EQ(visits, "+-+-");
}

}  // namespace
}  // namespace zovu::engine
