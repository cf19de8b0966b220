/*
 * Measures whole client frames in several scenes of a match. Registration runs before main and
 * hands each Scenario to Frame, which starts the game in a window, lets JoinMatch bring it through
 * the menu into a match against scripted opponents, and then steps and draws a fixed number of
 * frames. Game time advances by one tick's length per step, however long the step takes, so a slow
 * machine plays the same stretch of the match. The helpers work on the game's global instances, so
 * their order matters: the menu has to be loaded before the session starts, and the match has to
 * exist before opponents join.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench/WindowedApplication.h"
#include "client/app/Game.h"
#include "client/session/SimSession.h"
#include "client/session/ZovuSim.h"
#include "client/session/camera/CameraRotation.h"
#include "client/session/character/PlayerViewProvider.h"
#include "client/shell/loading/SceneLoaderManager.h"
#include "client/shell/save/ApplicationManager.h"
#include "client/steal/save/StealSaveManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Preferences.h"
#include "platform/engine/ui/GameWindow.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/session/SimRunner.h"
#include "platform/relay/client/RealtimeClient.h"
#include "platform/services/local/LocalServices.h"
#include "simulation/headless/ScriptedTickSource.h"
#include "simulation/headless/steal/StealScript.h"

namespace zovu::client {
namespace {

using namespace engine;
using namespace simulation;

// How far the scripted source's ticks lag behind, which is what makes the client predict and roll
// back.
constexpr int kLatencyTicks = 4;
constexpr int kWarmUpFrames = 10 * kTicksPerSecond;  // the intro and the countdown
// A limit in frames, not in real time: a minute of game time.
constexpr int kMaxFramesToWait = 60 * kTicksPerSecond;

struct Scenario {
    const char* Name;
    const char* Map;
    /// In a Steal match: everyone has three floors full of items.
    bool HasFullBases = false;
    /// Where the local player stands, looking along +Z, if not at the spawn point.
    std::optional<FixedVector3> Standpoint;
};

// Takes the save from the same script that plays the opponents, so the local player's base is as
// full as theirs. The script is asked for its join data and never plays.
void SaveFullBase(const SimFrame& frame) {
    const RuntimePlayer full = StealScript({}, {}, StealSave::FullBase).JoinData(frame);
    StealSaveManager& store = StealSaveManager::Instance();
    store.SetRebirthCount(full.RebirthCount);
    store.SetAdditionalSlotPurchased(full.IsPurchasedAdditionalSlot);
    for (const auto& [slot, key] : full.Slots) store.AddItem(QString::fromStdString(key), slot);
}

// Needs the local player's view, so the match must be running.
void Stand(const FixedVector3& position) {
    const PlayerView& player = *PlayerViewProvider::Instance()->GetPlayerView();
    const_cast<SimFrame*>(ZovuSim::Verified())->Get<EntityTransform>(player.Entity()).Position = position;
    player.Object().Require<CameraRotation>().SetYRotation(0);
}

// Tests the condition before each step, so one that already holds steps nothing. No Qt event loop
// is running here, so Qt's events are delivered by hand.
void StepUntil(const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame > kMaxFramesToWait) throw std::runtime_error("The game does not get into the match");
        QCoreApplication::processEvents();
        App().Step(1.0 / kTicksPerSecond);
    }
}

/// Takes a returning player through the menu into a full match, which rolls back in every frame.
void JoinMatch(const Scenario& scenario) {
    App().Get<Preferences>().SetInt("TutorialCompleted_Steal", 1);
    StartForAReturningPlayer();
    // Waits for loading to begin before waiting for its end. The second wait alone could pass at
    // once, before the loader has started.
    StepUntil([] { return SceneLoaderManager::Instance() && SceneLoaderManager::Instance()->IsLoading(); });
    StepUntil([] { return !SceneLoaderManager::Instance()->IsLoading(); });

    auto owned = std::make_unique<ScriptedTickSource>();
    // Ownership moves into the session below, and this reference is how the latency and the
    // opponents are set afterwards.
    ScriptedTickSource& source = *owned;
    SimSession::Instance().StartOnline({.Map = AssetDatabase::MapRef(scenario.Map)}, std::move(owned),
                                       std::make_shared<relay::RealtimeClient>());
    // Done before another frame is stepped, so the store is full when the game next runs.
    if (scenario.HasFullBases) SaveFullBase(SimSession::Instance().Runner()->Game().Verified());
    StepUntil([] { return ZovuSim::Game() != nullptr; });
    source.SetLatency(kLatencyTicks);
    // Slot 0 is left to the local player. Seeding each script with its slot number makes the
    // opponents differ from each other but repeat from run to run.
    for (int slot = 1; slot < kMaxPlayers; ++slot) {
        std::unique_ptr<PlayerScript> script;
        if (scenario.HasFullBases)
            script = std::make_unique<StealScript>(PlayerSlot(slot), SimRandom::FromSeed(slot), StealSave::FullBase);
        source.AddOpponent(*ZovuSim::Verified(), std::move(script));
    }

    int frames = 0;
    // The count rises on each test, so the test after the last warm-up frame is the first to pass:
    // exactly kWarmUpFrames steps are made.
    StepUntil([&frames] { return ++frames > kWarmUpFrames; });
    // Comes last, so that nothing in the warm-up moves the player away again.
    if (scenario.Standpoint) Stand(*scenario.Standpoint);
}

/// The whole game with six players at 1280 by 720. The time is the main thread's until the frame is handed to OpenGL;
/// "fps" includes the drawing, and "MB" is the most memory that the process has held.
void Frame(benchmark::State& state, const Scenario& scenario) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return state.SkipWithError("It needs a display");
    WindowedApplication windowed;
    const LogCapture quiet;
    Application& application = windowed.Get();
    GameWindow& window = GameWindow::Instance();
    JoinMatch(scenario);

    window.Native().show();
    QElapsedTimer frameTimer;
    qint64 nanoseconds = 0;
    // The signal comes during window.Draw(), once the scene has been synchronized for rendering.
    // Reading the timer there leaves the rest of the drawing out of the measured time.
    QObject::connect(&window.Native(), &QQuickWindow::afterSynchronizing,
                     [&] { nanoseconds = frameTimer.nsecsElapsed(); });
    const auto runFrame = [&] {
        // Before the timer starts, so pending Qt events do not count as frame time.
        QCoreApplication::processEvents();
        frameTimer.start();
        application.Step(1.0 / kTicksPerSecond);
        window.Draw();
    };
    // One second of frames that are not measured, to get the one-off costs of first drawing the
    // scene out of the way.
    for (int frame = 0; frame < kTicksPerSecond; ++frame) runFrame();

    QElapsedTimer total;
    total.start();
    for (auto _ : state) {
        runFrame();
        state.SetIterationTime(static_cast<double>(nanoseconds) / 1e9);
    }
    // Taken from the whole loop, so it is not the inverse of the reported time: 240 frames in 4
    // seconds give 60, even if each took the main thread just 5 ms.
    state.counters["fps"] = 1e9 * static_cast<double>(state.iterations()) / static_cast<double>(total.nsecsElapsed());
    // For comparing pictures between builds: ZOVU_BENCH_PICTURES names a folder for the last frame of each scene.
    if (const QString folder = qEnvironmentVariable("ZOVU_BENCH_PICTURES"); !folder.isEmpty()) {
        const QString file = QString::fromUtf8(scenario.Name).replace('/', '-') + ".png";
        window.Native().grabWindow().save(QDir(folder).filePath(file));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is a peak that never falls, so a scene that runs
    // after a heavier one in the same process reports at least the heavier one's figure.
    state.counters["MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

[[maybe_unused]] const bool kIsRegistered = [] {
    const Scenario scenarios[] = {{"Football", "Football"},
                                  {"KingOfTheHill", "KingOfTheHill"},
                                  {"Plunderpop", "Plunderpop"},
                                  {"FullBases/AtHome", "Plunderpop", true},
                                  {"FullBases/AllInSight", "Plunderpop", true, FixedVector3{4, 0.1_fx, -34}}};
    for (const Scenario& scenario : scenarios) {
        // The fixed count of iterations has each scene measured over the same stretch of its
        // match, since the load changes as the match goes on.
        benchmark::RegisterBenchmark(fmt::format("Client/Frame/{}", scenario.Name).c_str(), Frame, scenario)
            ->Iterations(240)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace zovu::client
