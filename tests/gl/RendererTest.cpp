/*
 * Renders small scenes off screen and compares single pixels with the colours expected at points
 * of the world. A test fills the scene through Show, then Draw captures the camera into picture_,
 * and ColorAt projects a point through the same camera to read its pixel. The picture does not
 * follow the scene, so each change needs another Draw before colours are read. The stills test
 * works on a finished image from ModelStills, and the governor test merely feeds frame times,
 * without drawing.
 */
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "platform/engine/core/Log.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/render/components/DecalProjector.h"
#include "platform/engine/render/components/LineRenderer.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/render/gl/OffscreenRenderer.h"
#include "platform/engine/render/gl/QualityGovernor.h"
#include "platform/engine/render/model/Material.h"
#include "platform/engine/render/quick/ModelStills.h"
#include "platform/engine/storage/Json.h"

namespace zovu::engine {
namespace {

constexpr QSize kPicture(320, 180);

/// Runs at the fine and at the fast quality.
class RendererTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "It needs a display";
        // ColorAt uses screen positions as pixels of the picture, so the screen must have the
        // picture's size.
        Camera::SetScreenSize(kPicture);
        camera_.Object().SetPosition({0, 8, -10});
        camera_.Object().LookAt({0, 2, 0});
    }

    void TearDown() override { EXPECT_THAT(log_.Errors(), testing::IsEmpty()); }

    static ModelRenderer& Show(const std::string& node, bool isScenery) {
        return SceneObject::Create("Model").Add<ModelRenderer>(ModelRenderer::Settings{
            .Model = JsonReader::Parse(node, JsonMode::Strict), .CastsShadow = isScenery, .TakesDecals = isScenery});
    }

    void Draw() {
        const RenderQuality quality = GetParam() ? RenderQuality() : RenderQuality::Fast();
        picture_ = OffscreenRenderer::Instance().Render(camera_.Capture(kPicture), quality);
    }

    QColor ColorAt(QVector3D point) const { return picture_.pixelColor(camera_.WorldToScreen(point).toPoint()); }

    // Members are built in this order and destroyed in reverse. The log therefore spans the
    // application's whole life, and the data folder exists before the application takes its path
    // and until after it has gone.
    LogCapture log_;
    QTemporaryDir data_;
    Application application_{{.DataFolder = data_.path()}};
    Camera& camera_ = SceneObject::Create("Camera").Add<Camera>();
    QImage picture_;
};

MATCHER_P(LooksLike, name, "") {
    const QColor wanted(name);
    *result_listener << arg.name().toStdString();
    // This is the straight distance over three channels, so errors add up: one channel may be off
    // by almost 0.2, or all three by about 0.115 each.
    return (ToRgb(arg) - ToRgb(wanted)).length() < 0.2f;
}

TEST_P(RendererTest, DepthGlassDecalsAndLinesComeOutInTheRightOrder) {
    // The floor's top lies at -0.5 + 1/2 = 0, and its edges at 6 to either side.
    Show(R"({"Box": [12, 1, 12], "Position": [0, -0.5, 0], "Color": "#ffffff", "Glow": 1})", true);
    Show(R"({"Sphere": 1, "Position": [-4, 0, 0], "Color": "#ff0000", "Glow": 1})", false);
    Show(R"({"Box": 2, "Position": [3, 1, 0], "Color": "#000000", "Opacity": 0.5, "Glow": 1})", false);
    SceneObject& ring = SceneObject::Create("Ring");
    ring.SetPosition({-5, 0.8f, 0});
    // The ring reaches 4 from its centre at x = -5, so from -9 to -1, which takes it past the
    // floor's edge at -6.
    ring.Add<DecalProjector>(DecalProjector::Settings{.Size = {8, 8, 2}, .Color = Qt::green, .Hole = 0.2f});
    SceneObject::Create("Line").Add<LineRenderer>(LineRenderer::Settings{.Width = 0.5f, .Color = Qt::blue}).Points = {
        {1, 1, -4}, {1, 1, 0}, {1, -3, 0}};
    Draw();

    // The point lies on the sphere's surface, since 0.8² + 0.6² = 1, and within the ring's reach,
    // so a sphere that took decals would be green here.
    EXPECT_THAT(ColorAt({-4, 0.8f, -0.6f}), LooksLike("#ff0000")) << "it takes no decals";
    EXPECT_THAT(ColorAt({-4, 0, -3}), LooksLike("#00ff00"));
    // About 0.36 from the ring's centre, while the green point above is about 3.16 away.
    EXPECT_THAT(ColorAt({-5.3f, 0, -0.2f}), LooksLike("#ffffff")) << "the ring's hole";
    EXPECT_THAT(ColorAt({-8, 0, 0}), LooksLike("#90ccff")) << "no decal hangs beyond the floor";
    // Half of black over the white floor gives 127.5, which is about 0x80.
    EXPECT_THAT(ColorAt({3, 1, -1}), LooksLike("#808080"));
    EXPECT_THAT(ColorAt({1, 1, -2}), LooksLike("#0000ff"));
    // The line's second part runs down through the floor to y = -3. The view from the camera to
    // this point meets the floor's top at (0.8, 0, -2), clear of the ring and the glass.
    EXPECT_THAT(ColorAt({1, -2, 0}), LooksLike("#ffffff")) << "the floor hides the line";
}

TEST_P(RendererTest, AShadowFallsAlongTheSunAndMovesWithItsCaster) {
    Show(R"({"Box": [20, 1, 20], "Position": [0, -0.5, 0]})", true);
    SceneObject& roof = Show(R"({"Box": [3, 0.3, 3], "Position": [0, 5, 0]})", true).Object();
    const QVector3D sun = Environment().SunDirection;
    // Follows the sun's ray through the roof's centre down to y = 0. With a sun of (1, -2, 0) the
    // factor is -2.5 and the point is (2.5, 0, 0); the length of the sun's vector cancels out.
    const QVector3D shaded = kUp * 5 - sun * (5 / sun.y());
    Draw();
    const int lit = ColorAt(shaded + kRight * 6).lightness();
    EXPECT_GT(lit, 240);
    EXPECT_LT(ColorAt(shaded).lightness(), lit - 30);

    // The roof is 3 wide, so a shift of 6 clears its old shadow entirely, and the lit and the
    // shaded point swap roles.
    roof.SetPosition(kRight * 6);
    Draw();
    EXPECT_GT(ColorAt(shaded).lightness(), 240);
    EXPECT_LT(ColorAt(shaded + kRight * 6).lightness(), lit - 30);
}

TEST_P(RendererTest, EveryPatternShowsBothOfItsColours) {
    // Gradient ends the loop, so a pattern added behind it would go untested.
    for (int pattern = 1; pattern <= static_cast<int>(SurfacePattern::Gradient); ++pattern) {
        const QString name = EnumName(static_cast<SurfacePattern>(pattern));
        const std::string node = fmt::format(R"({{"Box": [12, 6, 1], "Position": [0, 2, 0], "Color": "#000000",
            "Glow": 1, "Pattern": "{}", "PatternColor": "#ff0000"}})",
                                             name);
        SceneObject& wall = Show(node, false).Object();
        Draw();
        std::vector<int> reds;
        // The samples climb along a slanted line on the wall's front, from y = -0.5 to 4.5, so
        // they cross stripes that run level as well as upright ones. Red alone tells the two
        // colours apart, as the base is black.
        for (float x = -5; x < 5; x += 0.01f) reds.push_back(ColorAt({x, 2 + x / 2, -0.5f}).red());
        EXPECT_GT(std::ranges::max(reds) - std::ranges::min(reds), 60) << name.toStdString();
        // The walls share one place, so the old one must go before the next is drawn.
        wall.Destroy();
    }
}

INSTANTIATE_TEST_SUITE_P(Qualities, RendererTest, testing::Bool());

using ModelStillsTest = RendererTest;

TEST_P(ModelStillsTest, AStillFillsItsPictureOnATransparentBackgroundAndIsKept) {
    const StillRequest request{.Model = "Mushroom", .Side = 100};
    const QImage still = ModelStills::Instance().Get(request);

    // The still may be larger than asked for, hence the points below are fractions of its real
    // size.
    ASSERT_GE(still.width(), 100);
    EXPECT_EQ(still.pixelColor(0, 0).alpha(), 0);
    EXPECT_THAT(still.pixelColor(still.width() / 2, still.height() / 5),
                testing::Property(&QColor::red, testing::Gt(200)));
    EXPECT_EQ(still.pixelColor(still.width() / 2, still.height() * 5 / 6).alpha(), 255);
    // Images share a cache key when they share their data, so this tells a kept picture from an
    // equal one rendered anew.
    EXPECT_EQ(ModelStills::Instance().Get(request).cacheKey(), still.cacheKey());
}

// The alias has a suite name of its own, which lets this test run once instead of at both
// qualities.
INSTANTIATE_TEST_SUITE_P(Fine, ModelStillsTest, testing::Values(true));

TEST(QualityGovernorTest, ItForgivesAStallButNotASlowDevice) {
    QualityGovernor governor;
    // Each block of 60 frames holds 10 slow ones, 2 seconds in all. That pulls the mean down to
    // about 21 frames a second, yet the quality must stay.
    for (int frame = 0; frame < 600; ++frame) governor.CountFrame(frame % 60 < 10 ? 0.2 : 1.0 / 60);
    EXPECT_EQ(governor.Quality(), RenderQuality());

    // Here 30 slow frames in a row, 1.5 seconds, lower the quality, and the 570 quick ones after
    // them must not raise it again.
    for (int frame = 0; frame < 600; ++frame) governor.CountFrame(frame < 30 ? 1.0 / 20 : 1.0 / 60);
    EXPECT_EQ(governor.Quality(), RenderQuality::Fast()) << "the faster frames are the fast quality's doing";

    QualityGovernor software(true);
    EXPECT_EQ(software.Quality(), RenderQuality::Fast());
    for (int frame = 0; frame < 600; ++frame) software.CountFrame(1.0 / 60);
    EXPECT_EQ(software.Quality(), RenderQuality::Fast());
}

}  // namespace
}  // namespace zovu::engine
