/*
 * Times the shop window inside the running game in two cases: opening it, and refreshing it while
 * it stays open. ShopFrame starts the game, steps it until the menu has loaded, shows the shop and
 * then loops. A HandOverTimer listens to the window, and its wall time becomes each iteration's
 * manual time. The two cases register in a static initialiser, so they exist before main runs the
 * benchmarks.
 */
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench/WindowedApplication.h"
#include "client/app/Game.h"
#include "client/shell/loading/SceneLoaderManager.h"
#include "client/shell/save/ApplicationManager.h"
#include "client/shop/screen/ShopManager.h"
#include "client/shop/screen/UIShop.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/Preferences.h"
#include "platform/engine/ui/GameWindow.h"
#include "platform/services/local/LocalServices.h"

namespace zovu::client {
namespace {

using namespace engine;

/// The menu at 1280 by 720, with the store ready. Each iteration is one action and the frame that shows it: the
/// main thread's time until the frame is handed to OpenGL.
void ShopFrame(benchmark::State& state, bool reopen) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return state.SkipWithError("It needs a display");
    WindowedApplication windowed;
    const LogCapture quiet;
    StartForAReturningPlayer();
    const auto inMenu = [] {
        const SceneLoaderManager* loader = SceneLoaderManager::Instance();
        return loader && !loader->IsLoading() && ShopManager::Instance();
    };
    // 3600 frames of 1/60 s give the load 60 seconds of game time. The condition is tested again
    // below to tell success from running out of frames.
    for (int frame = 0; frame < 3600 && !inMenu(); ++frame) StepFrames();
    if (!inMenu()) return state.SkipWithError("The game does not get into the menu");
    GameWindow& window = GameWindow::Instance();
    window.Native().show();
    UIShop& shop = *FindComponent<UIShop>(Inactive::Include);
    shop.SetShown(true);
    StepFrames(60);
    window.Draw();

    HandOverTimer timer(window.Native());
    for (auto _ : state) {
        if (reopen) {
            // The close and its frame come before the timer starts, so only the opening is
            // measured.
            shop.SetShown(false);
            StepFrames();
            window.Draw();
        }
        timer.Start();
        reopen ? shop.SetShown(true) : ShopManager::Instance()->InvokeStoreInitializing();
        StepFrames();
        window.Draw();
        // Read after Draw, because the elapsed time is stored by a signal that the window sends
        // while it renders.
        state.SetIterationTime(timer.Seconds());
        timer.Count();
    }
    timer.Report(state);
}

[[maybe_unused]] const bool kIsRegistered = [] {
    benchmark::RegisterBenchmark("Client/Shop/Open", ShopFrame, true)
        ->Iterations(60)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Client/Shop/RefreshEveryCard", ShopFrame, false)
        ->Iterations(60)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace zovu::client
