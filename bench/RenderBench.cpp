/*
 * Times the renderer on one crowded scene, once for the main thread's work alone and once for
 * whole offscreen frames. Two JSON looks become models, BuildCrowdedMap places them and returns
 * the camera, and each benchmark then steps the application and captures what that camera sees.
 * Application and map are set up before the timed loop, so building them is not counted.
 */
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "platform/engine/render/components/Animator.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/render/components/DecalProjector.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/render/gl/OffscreenRenderer.h"
#include "platform/engine/render/model/ModelLibrary.h"

namespace zovu::engine {
namespace {

constexpr QSize kScreen(1280, 720);
// Nine rows of ten on each of two sides: 9 * 10 * 2 = 180. Another 20 would add a row at z = 47.
constexpr int kCreatures = 180;
// Creatures take these in turn, so among 180 of them the first 20 kinds serve six each and the
// other 12 serve five.
constexpr int kKindsOfCreature = 32;

/// Some 1,500 primitives on patterned floors.
constexpr char kScenery[] = R"({"Children": [
  {"Box": [200, 2, 200], "Position": [0, -1, 0], "Color": "Grass", "Pattern": "Grass"},
  {"Box": [6, 0.1, 120], "Color": "Red", "Pattern": "Stripes"},
  {"Position": [22, 0, -34], "Mirror": true, "Repeat": {"Count": 3, "Offset": [0, 0, 34]}, "Children": [
    {"Box": [22, 0.4, 26], "Color": "Silver", "Pattern": "Tiles"},
    {"Box": [1, 6, 26], "Position": [11, 3, 0], "Color": "Coral", "Pattern": "Bricks"},
    {"Box": [1, 6, 1], "Position": [[-10, 3, 12], [-10, 3, -12]], "Repeat": {"Count": 5, "Offset": [5, 0, 0]}},
    {"Position": [[-8, 0.3, -9], [-8, 0.3, 0], [-8, 0.3, 9]], "Repeat": {"Count": 10, "Offset": [1.9, 0, 0]},
     "Children": [{"Cylinder": [0.8, 0.3], "Color": "Gold"}, {"Box": [1.2, 0.1, 1], "Position": [0, 0, 2]}]}]},
  {"Model": "Tree", "Scatter": {"Count": 170, "Area": [190, 0, 190], "Hole": [80, 110]}},
  {"Model": "Cloud", "Position": [0, 40, 0], "Scatter": {"Count": 30, "Area": [400, 20, 400], "Scale": [2, 4]}}]})";

/// 21 primitives on five joints.
constexpr char kCreature[] = R"({"Animator": "Walker", "Color": "Orange", "Children": [
  {"Name": "Body", "Position": [0, 1, 0], "Children": [
    {"Sphere": 0.55}, {"Box": [0.7, 0.6, 0.7], "Position": [0, 0.7, 0]}, {"Model": "Smile", "Scale": 0.1},
    {"Model": "Eye", "Position": [0.18, 0.8, 0.35], "Scale": 0.13, "Mirror": true},
    {"Cone": [0.12, 0.3], "Position": [[0.2, 1.1, 0], [0.5, 0.3, 0]], "Mirror": true},
    {"Name": "Arm", "Position": [0.6, 0.1, 0], "Mirror": true, "Capsule": [0.1, 0.6], "Children": [{"Sphere": 0.14}]}]},
  {"Name": "Leg", "Position": [0.2, 0.3, 0], "Mirror": true, "Capsule": [0.1, 0.6], "Children": [{"Sphere": 0.16}]}]})";

/// The busiest picture that the game asks for, seen from where a player stands.
Camera& BuildCrowdedMap() {
    ModelLibrary& library = ModelLibrary::Instance();
    auto& scenery = SceneObject::Create("Scenery").Add<ModelRenderer>();
    scenery.SetModel(library.BuildLook(JsonReader::Parse(kScenery)));
    scenery.Style = {.CastsShadow = true, .TakesDecals = true};

    // The kinds all come from the same JSON, so they look alike; creatures whose index is equal
    // modulo 32 share one model pointer.
    std::vector<std::shared_ptr<const Model>> kinds(kKindsOfCreature);
    for (auto& kind : kinds) kind = library.BuildLook(JsonReader::Parse(kCreature));
    for (int i = 0; i < kCreatures; ++i) {
        SceneObject& creature = SceneObject::Create("Creature");
        // The last digit picks the column, the tens digit the side and every 20 creatures a new
        // row. The integer divisions must stay integer: creature 37 gets x = 14 + 7 * 1.9 = 27.3,
        // on the positive side as 3 is odd, and z = 1 * 10 - 43 = -33.
        creature.SetPosition(QVector3D((14 + i % 10 * 1.9f) * (i / 10 % 2 ? 1 : -1), 0.45f, i / 20 * 10 - 43));
        auto& renderer = creature.Add<ModelRenderer>();
        renderer.SetModel(kinds[i % kKindsOfCreature]);
        renderer.GetAnimator().SetFloat("Speed", 1);
        creature.Add<DecalProjector>(
            DecalProjector::Settings{.Size = {1.5f, 1.5f, 1}, .Opacity = 0.4f, .Softness = 0.6f});
    }
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.Object().SetPosition({5, 5, -55});
    camera.Object().SetRotation(Euler(18, 10, 0));
    return camera;
}

/// The main thread's share: animation, culling and the draw list.
void Capture(benchmark::State& state) {
    // Declared before the application and so destroyed after it: the folder must outlast its user.
    const QTemporaryDir data;
    Application application({.DataFolder = data.path()});
    const Camera& camera = BuildCrowdedMap();
    for (auto _ : state) {
        application.Step(1.0 / 60);
        // Assigned, not summed, so the report shows the count of the last capture.
        state.counters["pieces"] = static_cast<double>(camera.Capture(kScreen).Pieces().size());
    }
}

/// A whole frame at the fast quality, with the picture read back, while the camera walks and turns.
void Frame(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return state.SkipWithError("It needs a display");
    const QTemporaryDir data;
    Application application({.DataFolder = data.path()});
    const Camera& camera = BuildCrowdedMap();
    const RenderQuality quality = RenderQuality::Fast();
    const auto draw = [&] {
        OffscreenRenderer::Instance().Render(camera.Capture(kScreen, quality.PixelError), quality);
    };
    // The first picture is drawn outside the timed loop, so that one-time setup does not weigh on
    // the average.
    draw();
    for (auto _ : state) {
        application.Step(1.0 / 30);
        // The step goes along kForward as it stands, not along the camera's own view. The small
        // turn below is multiplied from the left, so it goes about the world's vertical axis and
        // keeps the camera's tilt.
        camera.Object().SetPosition(camera.Object().Position() + kForward * 0.2f);
        camera.Object().SetRotation(Euler(0, -0.2f, 0) * camera.Object().Rotation());
        draw();
    }
    // The library divides a rate by the measured time, which UseRealTime makes wall time: 100
    // frames in 2 seconds give 50.
    state.counters["fps"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}

BENCHMARK(Capture)->Name("Render/Capture")->Unit(benchmark::kMillisecond);
// The fixed count gives every run the same camera path, 100 turns of 0.2 degrees or 20 in all. CPU
// time is taken for the whole process, so that work on other threads is counted too.
BENCHMARK(Frame)
    ->Name("Render/Frame")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace zovu::engine
