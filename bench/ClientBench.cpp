#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "client/app/Game.h"
#include "client/session/SimSession.h"
#include "client/session/ZovuSim.h"
#include "client/shell/loading/SceneLoaderManager.h"
#include "client/shell/save/ApplicationManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Preferences.h"
#include "platform/engine/ui/GameWindow.h"
#include "platform/relay/client/RealtimeClient.h"
#include "platform/services/local/LocalServices.h"
#include "simulation/headless/ScriptedTickSource.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace simulation;

constexpr int kLatencyTicks = 4;
constexpr int kWarmUpFrames = 10 * kTicksPerSecond;  // the intro and the countdown
constexpr int kMaxFramesToWait = 60 * kTicksPerSecond;

void StepUntil(const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame > kMaxFramesToWait) throw std::runtime_error("The game does not get into the match");
        QCoreApplication::processEvents();
        App().Step(1.0 / kTicksPerSecond);
    }
}

/// Takes a returning player through the menu into a full match, which rolls back in every frame.
void JoinMatch(const char* map) {
    services::ProvideLocalServices(services::LoadLocalSettings());
    App().Get<Preferences>().SetInt("Menu_FirstSkinClaimed", 1);
    ApplicationManager::SetIsFirstLogin(false);
    RegisterFeatures();
    StartGame();
    StepUntil([] { return SceneLoaderManager::Instance() && SceneLoaderManager::Instance()->IsLoading(); });
    StepUntil([] { return !SceneLoaderManager::Instance()->IsLoading(); });

    auto owned = std::make_unique<ScriptedTickSource>();
    ScriptedTickSource& source = *owned;
    SimSession::Instance().StartOnline({.Map = AssetDatabase::MapRef(map)}, std::move(owned),
                                       std::make_shared<relay::RealtimeClient>());
    StepUntil([] { return ZovuSim::Game() != nullptr; });
    source.SetLatency(kLatencyTicks);
    for (int slot = 1; slot < kMaxPlayers; ++slot) source.AddOpponent(*ZovuSim::Verified());

    int frames = 0;
    StepUntil([&frames] { return ++frames > kWarmUpFrames; });
}

/// The whole game with six players at 1280 by 720. The time is the main thread's until the frame is handed to OpenGL;
/// "fps" includes the drawing, and "MB" is the most memory that the process has held.
void Frame(benchmark::State& state, const char* map) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return state.SkipWithError("It needs a display");
    int argumentCount = 1;
    char name[] = "zovu-bench";
    char* arguments[] = {name};
    GameWindow::ConfigurePlatform();
    const QGuiApplication gui(argumentCount, arguments);
    const QTemporaryDir data;
    const LogCapture quiet;
    Application application({.DataFolder = data.path()});
    GameWindow& window = GameWindow::Instance();
    JoinMatch(map);

    window.Native().show();
    QElapsedTimer frameTimer;
    qint64 nanoseconds = 0;
    QObject::connect(&window.Native(), &QQuickWindow::afterSynchronizing,
                     [&] { nanoseconds = frameTimer.nsecsElapsed(); });
    const auto runFrame = [&] {
        QCoreApplication::processEvents();
        frameTimer.start();
        application.Step(1.0 / kTicksPerSecond);
        window.Draw();
    };
    for (int frame = 0; frame < kTicksPerSecond; ++frame) runFrame();

    QElapsedTimer total;
    total.start();
    for (auto _ : state) {
        runFrame();
        state.SetIterationTime(static_cast<double>(nanoseconds) / 1e9);
    }
    state.counters["fps"] = 1e9 * static_cast<double>(state.iterations()) / static_cast<double>(total.nsecsElapsed());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

[[maybe_unused]] const bool kIsRegistered = [] {
    for (const char* map : {"Football", "KingOfTheHill", "Plunderpop"}) {
        benchmark::RegisterBenchmark(fmt::format("Client/Frame/{}", map).c_str(), Frame, map)
            ->Iterations(240)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace zovu::client
