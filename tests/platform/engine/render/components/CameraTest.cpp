/*
 * Places small models before a camera and inspects the draw list that Capture returns, without
 * drawing a picture. The fixture adds its models to the library first, Place puts them into the
 * scene, and PlacesOf reduces the draws to their origins. With a field of view of 90 degrees, half
 * the picture's height at a given depth equals that depth, which keeps the expected numbers easy
 * to work out.
 */
#include "platform/engine/render/components/Animator.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "platform/engine/render/model/ModelLibrary.h"
#include "tests/platform/engine/render/Near.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class CameraTest : public ApplicationTest {
protected:
    CameraTest() {
        // Lifter has a joint but no shape of its own, so a captured piece at its Tip can come only
        // from the TipCap worn on it.
        ModelLibrary::Instance().Add(JsonReader::Parse(R"({
          "Ball": {"Sphere": 0.5},
          "Lifter": {"Animator": {"Tracks": {"Tip": {"Position": [[0, 0, 0], [0, 2, 0]], "Linear": true}}},
                     "Children": [{"Name": "Tip", "Position": [1, 0, 0]}]},
          "TipCap": {"Rig": "Lifter", "On": "Tip", "Sphere": 0.5}})"));
    }

    static ModelRenderer& Place(const QString& model, QVector3D position, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create(model, parent);
        object.SetPosition(position);
        return object.Add<ModelRenderer>(model);
    }

    static std::vector<QVector3D> PlacesOf(const std::vector<PieceDraw>& draws) {
        std::vector<QVector3D> places;
        for (const PieceDraw& draw : draws) places.push_back(draw.Instance.Transform.Origin);
        return places;
    }

    DrawList Capture() const { return camera_.Capture({1280, 720}); }

    Camera& camera_ = SceneObject::Create("Camera").Add<Camera>(Camera::Settings{.FieldOfView = 90});
};

TEST_F(CameraTest, WorldScreenAndClipSpaceAgree) {
    camera_.Object().SetPosition({5, 0, 0});
    camera_.Object().SetRotation(Euler(0, 90, 0));
    const QVector3D aheadRightUp(15, 5, -10);

    // The camera looks along +x, so the point is 10 ahead, 10 to the right and 5 up. That gives 10
    // / 10 / (16 / 9) = 0.5625 across and 0.5 up, or pixel 640 + 360 = 1000 and 360 - 180 = 180,
    // at depth 10.
    EXPECT_THAT(camera_.WorldToScreen(aheadRightUp), IsNear(1000, 180, 10));
    // At measures along the ray, not in depth: the root of 100 + 25 + 100 is 15.
    EXPECT_THAT(camera_.ScreenToRay({1000, 180}).At(15), IsNear(15, 5, -10));
    EXPECT_THAT(camera_.View().ViewProjection().map(aheadRightUp) * QVector3D(1, 1, 0), IsNear(0.5625, 0.5, 0));
    EXPECT_LT(camera_.WorldToScreen({0, 0, 0}).z(), 0);
}

TEST_F(CameraTest, ItKeepsOnlyWhatShowsAndWhatThrowsAShadowIntoView) {
    Place("Ball", {0, 0, 5});
    Place("Ball", {0, 0, 80});
    Place("Ball", {0, 0, 300});  // under two pixels
    // At depth 5 the picture reaches 5 * 16 / 9 = 8.9 to the side, so this one is out of view.
    Place("Ball", {30, 0, 5});
    Place("Ball", {0, 0, 6}).SetEnabled(false);
    Place("Ball", {0, 5, -5}).Style.CastsShadow = true;
    Place("Ball", {0, 0, 500}).Object().SetLocalScale(kOne * 50);  // in the fog

    const DrawList list = Capture();
    ASSERT_THAT(PlacesOf(list.Pieces()), ElementsAre(IsNear(0, 0, 5), IsNear(0, 0, 80)));
    // Coarseness counts doublings: 80 is 16 times as far as 5, which makes four steps.
    EXPECT_GE(list.Pieces()[1].Coarseness - list.Pieces()[0].Coarseness, 4);
    EXPECT_THAT(PlacesOf(list.ShadowCasters()), ElementsAre(IsNear(0, 5, -5)));
}

TEST_F(CameraTest, ASmallDistantPieceStraysByAPixelOrByAsMuchAsACoarsePictureAllows) {
    Place("Ball", {0, 0, 80});
    const auto coarseness = [this](float pixelError) {
        return camera_.Capture({1280, 720}, pixelError).Pieces().at(0).Coarseness;
    };
    EXPECT_EQ(coarseness(0.5f), coarseness(1) - 1);
    EXPECT_EQ(coarseness(4), coarseness(1) + 2);
}

TEST_F(CameraTest, AStageIsAWorldOfItsOwnAndTheNewestCameraWithoutATargetIsTheMainOne) {
    SceneObject& stage = SceneObject::Create("Stage").Add<RenderStage>().Object();
    Place("Ball", {0, 0, 5});
    Place("Ball", {0, 0, 7}, &stage);
    auto& staged = stage.CreateChild("Camera").Add<Camera>();

    EXPECT_THAT(PlacesOf(Capture().Pieces()), ElementsAre(IsNear(0, 0, 5)));
    EXPECT_THAT(PlacesOf(staged.Capture({256, 256}).Pieces()), ElementsAre(IsNear(0, 0, 7)));
    EXPECT_EQ(Camera::Main(), &staged);
    RenderTexture texture({64, 64});
    staged.SetTarget(&texture);
    // A camera that draws into a texture no longer counts, so the older one takes over again.
    EXPECT_EQ(Camera::Main(), &camera_);
}

TEST_F(CameraTest, WhatIsWornOrHeldFollowsTheJointAndADisabledAnimatorHoldsItsPose) {
    ModelRenderer& body = Place("Lifter", {0, 0, 10});
    body.Object().CreateChild("Cap").Add<ModelRenderer>(ModelRenderer::Settings{.Worn = true}).SetModel("TipCap");
    const SceneObject* socket = body.Socket("Tip");
    body.SetTint(Qt::red);
    EXPECT_EQ(body.Socket("Toe"), nullptr);

    // Thirty frames bring Tip halfway up its 2 units. The ten after the animator is switched off
    // must leave it at height 1.
    Step(30);
    body.GetAnimator().SetEnabled(false);
    Step(10);

    EXPECT_THAT(socket->Position(), IsNear(1, 1, 10));
    ASSERT_THAT(PlacesOf(Capture().Pieces()), ElementsAre(IsNear(1, 1, 10)));
    // The tint was set on the body and reaches the worn cap as well.
    EXPECT_THAT(Capture().Pieces()[0].Instance.Look.Tint, IsNear(1, 0, 0));
}

TEST_F(CameraTest, ASpawnedEffectEmitsAtItsSpeedAndThenRemovesItsObject) {
    EffectLibrary::Instance().Add(
        JsonReader::Parse(R"({"Fizz": [{"Burst": 3, "Rate": 10, "Duration": 1, "Life": 2}]})"));
    const QPointer<ParticleSystem> effect = &ParticleSystem::Spawn("Fizz", {0, 0, 5});
    effect->SimulationSpeed = 2;

    Advance(0.8);
    EXPECT_FALSE(effect->IsPlaying());
    // At double speed 0.8 s counts as 1.6, past the Duration of 1: 3 from the burst and 10 from
    // the rate, with six corners to a sprite.
    EXPECT_THAT(Capture().SpriteCorners(), SizeIs(13 * 6));
    Advance(0.8);
    // By 3.2 the last particle, born at 1 with a life of 2, is gone, and the object goes with it.
    EXPECT_TRUE(effect.isNull());
    EXPECT_THAT(Capture().SpriteCorners(), IsEmpty());
}

}  // namespace
}  // namespace zovu::engine
