/*
 * Measures frames with 180 world labels while the camera swings, with 0, 60 or all of them in
 * view. The labels are made once; then runFrame turns the camera, changes some labels, steps the
 * application and draws. The signal handler stores the time since the start of the frame, which
 * the loop reports as manual time.
 */
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench/MemeTag.h"
#include "bench/WindowedApplication.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/ui/GameWindow.h"

namespace zovu::engine {
namespace {

constexpr int kTags = 180;
constexpr int kFrameRate = 60;

/// Labels of four lines, of which so many are in sight of a moving camera; each one's cash changes once a second.
/// The time is the main thread's until the frame is handed to OpenGL.
void WorldLabels(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return state.SkipWithError("It needs a display");
    WindowedApplication windowed;
    Application& application = windowed.Get();

    SceneObject& camera = SceneObject::Create("Camera").Add<Camera>().Object();
    std::vector<MemeTag*> tags;
    for (int i = 0; i < kTags; ++i) {
        MemeTag& tag = *tags.emplace_back(&SceneObject::Create("Meme").Add<MemeTag>());
        tag.SetName(QString("Meme number %1").arg(i));
        // A grid of 15 columns and 12 rows, x from -14 to 14 and y from -6 to 5. Labels below the
        // argument stand at z 20 to 26, the others at -20. With the argument 60, label 17 is at
        // (-10, -5, 23).
        tag.Object().SetPosition(QVector3D(i % 15 * 2 - 14, i / 15 - 6, i < state.range() ? 20 + i % 7 : -20));
    }

    GameWindow& window = GameWindow::Instance();
    window.Native().show();
    QElapsedTimer timer;
    qint64 nanoseconds = 0;
    QObject::connect(&window.Native(), &QQuickWindow::afterSynchronizing, [&] { nanoseconds = timer.nsecsElapsed(); });
    // Counts on from the 60 warm-up frames into the measured ones, so the camera's swing and the
    // label updates continue without a jump.
    int frame = 0;
    const auto runFrame = [&] {
        QCoreApplication::processEvents();
        timer.start();
        camera.SetRotation(Euler(0, 5 * std::sin(static_cast<float>(++frame) / kFrameRate), 0));
        // Three labels a frame, 60 apart: frame 61 updates labels 1, 61 and 121. This spreads the
        // 180 updates evenly over a second.
        for (int i = frame % kFrameRate; i < kTags; i += kFrameRate) tags[i]->SetCash(frame * i);
        application.Step(1.0 / kFrameRate);
        window.Draw();
    };
    while (frame < kFrameRate) runFrame();
    for (auto _ : state) {
        runFrame();
        state.SetIterationTime(static_cast<double>(nanoseconds) / 1e9);
    }
}

BENCHMARK(WorldLabels)
    ->Name("Ui/WorldLabels")
    ->Arg(0)
    ->Arg(60)
    ->Arg(kTags)
    ->Iterations(240)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zovu::engine

#include "moc_MemeTag.cpp"
