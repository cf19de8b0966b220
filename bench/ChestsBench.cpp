#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include "bench/WindowedApplication.h"
#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/reward/windows/roulette/RouletteWindowController.h"
#include "client/shell/loading/SceneLoaderManager.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/shell/save/PrefsManager.h"
#include "client/shop/battlepass/UIBattlePass.h"
#include "client/shop/daily/UIDailyModal.h"
#include "client/shop/roulette/RouletteScrollView.h"
#include "client/shop/screen/ShopManager.h"
#include "client/shop/screen/UIGetMultipleItemsSuccessWindow.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/GameWindow.h"

namespace zovu::client {
namespace {

using namespace engine;

/// The menu at 1280 by 720 for a returning player; false when it cannot be reached.
bool EnterMenu(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("It needs a display");
        return false;
    }
    StartForAReturningPlayer();
    const auto inMenu = [] {
        const SceneLoaderManager* loader = SceneLoaderManager::Instance();
        return loader && !loader->IsLoading() && ShopManager::Instance();
    };
    for (int frame = 0; frame < 3600 && !inMenu(); ++frame) StepFrames();
    if (!inMenu()) state.SkipWithError("The game does not get into the menu");
    GameWindow::Instance().Native().show();
    StepFrames(30);
    return inMenu();
}

/// One frame of a turning wheel, whose cells hold live emote previews: the main thread's time until the frame is
/// handed to OpenGL. The wheel is bought again whenever a spin has ended.
void SpinningWheelFrame(benchmark::State& state) {
    WindowedApplication windowed;
    const LogCapture quiet;
    if (!EnterMenu(state)) return;
    GameWindow& window = GameWindow::Instance();
    auto& wheel = *FindComponent<roulette::RouletteScrollView>(Inactive::Include);
    const auto buy = [] {
        CurrencyManager::Instance().SaveGems(10'000);
        ShopManager::Instance()->BuyProduct("lucky_pack");
        StepFrames();
        if (auto* pack = FindComponent<UIGetMultipleItemsSuccessWindow>(Inactive::Include)) pack->Close();
        StepFrames(90);  // into the scroll
    };
    buy();
    QElapsedTimer timer;
    qint64 nanoseconds = 0;
    QObject::connect(&window.Native(), &QQuickWindow::afterSynchronizing, [&] { nanoseconds = timer.nsecsElapsed(); });
    for (auto _ : state) {
        if (!wheel.IsShown()) {
            state.PauseTiming();
            buy();
            state.ResumeTiming();
        }
        timer.start();
        StepFrames();
        window.Draw();
        state.SetIterationTime(static_cast<double>(nanoseconds) / 1e9);
    }
}

/// One frame of the balance roulette's strip while it scrolls to the prize: the main thread's time until the frame is
/// handed to OpenGL. The window is opened again, with a fresh draw, whenever a spin has ended.
void SpinningStripFrame(benchmark::State& state) {
    WindowedApplication windowed;
    const LogCapture quiet;
    if (!EnterMenu(state)) return;
    GameWindow& window = GameWindow::Instance();
    auto* roulette = FindComponent<reward::windows::RouletteWindowController>(Inactive::Include);
    if (!roulette) return state.SkipWithError("The game has no balance roulette");
    PrefsManager::SetFloat(reward::CrystalBalanceSO::kWinnableKey, 500);
    reward::AdsRewardServices::Instance().Balance().SetCurrentBalance(1000);
    const auto spin = [&] {
        roulette->view()->CloseWindow(false);
        StepFrames(60);
        roulette->Show();
        StepFrames(60);
        roulette->HandleSpinButtonClicked();
        StepFrames(30);  // into the scroll
    };
    spin();
    QElapsedTimer timer;
    qint64 nanoseconds = 0;
    QObject::connect(&window.Native(), &QQuickWindow::afterSynchronizing, [&] { nanoseconds = timer.nsecsElapsed(); });
    for (auto _ : state) {
        if (!roulette->view()->IsSpinning()) {
            state.PauseTiming();
            spin();
            state.ResumeTiming();
        }
        timer.start();
        StepFrames();
        window.Draw();
        state.SetIterationTime(static_cast<double>(nanoseconds) / 1e9);
    }
}

/// Opening a window of the menu, to the frame that shows it.
template <class Window>
void OpenWindow(benchmark::State& state) {
    WindowedApplication windowed;
    const LogCapture quiet;
    if (!EnterMenu(state)) return;
    GameWindow& window = GameWindow::Instance();
    auto& shown = *FindComponent<Window>(Inactive::Include);
    HandOverTimer timer(window.Native());
    for (auto _ : state) {
        shown.SetShown(false);
        StepFrames();
        window.Draw();
        timer.Start();
        shown.SetShown(true);
        StepFrames();
        window.Draw();
        state.SetIterationTime(timer.Seconds());
        timer.Count();
    }
    timer.Report(state);
}

[[maybe_unused]] const bool kIsRegistered = [] {
    benchmark::RegisterBenchmark("Client/Chests/SpinningWheelFrame", SpinningWheelFrame)
        ->Iterations(300)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Client/Rewards/SpinningStripFrame", SpinningStripFrame)
        ->Iterations(300)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Client/Daily/OpenCalendar", OpenWindow<UIDailyModal>)
        ->Iterations(60)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    // All tiers' cards of both rows, and the level marks.
    benchmark::RegisterBenchmark("Client/BattlePass/OpenPass", OpenWindow<UIBattlePass>)
        ->Iterations(60)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace zovu::client
