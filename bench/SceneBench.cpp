/*
 * Times two scene costs over randomly strewn boxes: casting a ray among colliders, and a frame in
 * which few objects move but all matrices are read. StrewBoxes fills the current application's
 * scene, so each benchmark creates its application first.
 */
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/scene/collision/Colliders.h"

namespace zovu::engine {
namespace {

class Spinner : public Component {
    void OnUpdate() override { Object().SetLocalRotation(Object().LocalRotation() * Euler(0, 1, 0)); }
};

/// Boxes strewn over a large map, each with a collider.
std::vector<SceneObject*> StrewBoxes(int count) {
    // The fixed seed repeats the layout on every run, and the ray directions drawn afterwards too.
    Random::Seed(1);
    std::vector<SceneObject*> boxes;
    for (int index = 0; index < count; ++index) {
        SceneObject& box = *boxes.emplace_back(&SceneObject::Create("Box"));
        // The product goes by component: (0.5, -0.2, 0.1) becomes (50, -2, 10).
        box.SetLocalPosition(Random::InsideUnitSphere() * QVector3D(100, 10, 100));
        box.SetLocalRotation(Euler(0, Random::Range(0.0f, 360.0f), 0));
        box.Add<Collider>(Collider::Settings{.Size = {4, 1, 4}});
    }
    return boxes;
}

void RayAmong1500Boxes(benchmark::State& state) {
    const QTemporaryDir data;
    const Application application({.DataFolder = data.path()});
    StrewBoxes(1500);
    for (auto _ : state) {
        // Rays start at the centre and reach 50, half the boxes' horizontal spread.
        const Ray ray{{}, Random::InsideUnitSphere().normalized()};
        benchmark::DoNotOptimize(Colliders::Raycast(ray, 50, Layer::Scenery));
    }
}

/// One object in fifty moves, and every world matrix is read, as the renderer does.
void FrameOf10000Objects(benchmark::State& state) {
    const QTemporaryDir data;
    Application application({.DataFolder = data.path()});
    const std::vector<SceneObject*> boxes = StrewBoxes(10000);
    // Indices 0, 50, up to 9950 make 200 spinners.
    for (size_t index = 0; index < boxes.size(); index += 50) boxes[index]->Add<Spinner>();
    for (auto _ : state) {
        application.Step(1.0 / 60);
        for (const SceneObject* box : boxes) benchmark::DoNotOptimize(&box->WorldMatrix());
    }
}

BENCHMARK(RayAmong1500Boxes)->Name("Scene/Ray1500")->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOf10000Objects)->Name("Scene/Frame10000")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zovu::engine
