#include <QCoreApplication>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include "bench/WindowedApplication.h"
#include "client/app/Game.h"
#include "client/reward/windows/NoticeWindows.h"
#include "client/shell/loading/SceneLoaderManager.h"
#include "client/shell/save/ApplicationManager.h"
#include "client/skins/shop/CharacterCustomizationUI.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/Preferences.h"
#include "platform/engine/ui/GameWindow.h"
#include "platform/services/local/LocalServices.h"

namespace zovu::client {
namespace {

using namespace engine;

constexpr double kFrameSeconds = 1.0 / 60;

/// The menu of a returning player, in a window of 1280 by 720.
class Menu {
public:
    Menu(const Menu&) = delete;

    Menu() {
        StartForAReturningPlayer();
        StepUntil([] { return SceneLoaderManager::Instance() && SceneLoaderManager::Instance()->IsLoading(); });
        StepUntil([] { return !SceneLoaderManager::Instance()->IsLoading(); });
        GameWindow::Instance().Native().show();
        timer_.emplace(GameWindow::Instance().Native());
        for (int frame = 0; frame < 60; ++frame) Frame();
    }

    /// One frame, drawn; gives the main thread's time until the frame is handed to OpenGL.
    double Frame() {
        QCoreApplication::processEvents();
        timer_->Start();
        windowed_.Get().Step(kFrameSeconds);
        GameWindow::Instance().Draw();
        return timer_->Seconds();
    }

    /// The same, for a frame that is measured.
    double MeasuredFrame() {
        const double seconds = Frame();
        timer_->Count();
        return seconds;
    }

    HandOverTimer& Timer() { return *timer_; }

    static CharacterCustomizationUI& Window() { return *FindComponent<CharacterCustomizationUI>(Inactive::Include); }

private:
    void StepUntil(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > 3600) throw std::runtime_error("The menu does not load");
            QCoreApplication::processEvents();
            windowed_.Get().Step(kFrameSeconds);
        }
    }

    WindowedApplication windowed_;
    LogCapture quiet_;
    std::optional<HandOverTimer> timer_;
};

/// The frame in which the skin window opens: its slot list, the cells of the first slot and the preview.
void Open(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return state.SkipWithError("It needs a display");
    Menu menu;
    for (auto _ : state) {
        Menu::Window().SetShown(true);
        state.SetIterationTime(menu.MeasuredFrame());
        Menu::Window().Close();
        menu.Frame();
    }
    menu.Timer().Report(state);
}

/// The frame after a tap on another slot's button, which builds the window's list and cells again.
void ChangeSlot(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return state.SkipWithError("It needs a display");
    Menu menu;
    Menu::Window().SetShown(true);
    for (int frame = 0; frame < 30; ++frame) menu.Frame();
    int slot = 0;
    for (auto _ : state) {
        slot = (slot + 1) % kPartTypeCount;
        Menu::Window().ChooseCategory(slot);
        state.SetIterationTime(menu.MeasuredFrame());
    }
    menu.Timer().Report(state);
    Menu::Window().Close();
    menu.Frame();
}

/// For comparison: a frame of the menu with the window shut, and one with the window open and left alone.
void Idle(benchmark::State& state, bool isOpen) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return state.SkipWithError("It needs a display");
    Menu menu;
    Menu::Window().SetShown(isOpen);
    for (int frame = 0; frame < 30; ++frame) menu.Frame();
    for (auto _ : state) state.SetIterationTime(menu.MeasuredFrame());
    menu.Timer().Report(state);
    Menu::Window().Close();
    menu.Frame();
}

/// The frame in which a reward window opens: in a new game its file loads then; later it is reused. The close between
/// openings runs to its end.
void OpenRewardWindow(benchmark::State& state, bool isFirst) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return state.SkipWithError("It needs a display");
    Menu menu;
    auto* help = FindComponent<reward::windows::HelpWindowController>(Inactive::Include);
    if (!help) return state.SkipWithError("The game has no reward windows");
    const auto open = [&] {
        help->ShowAsync();
        const double seconds = menu.MeasuredFrame();
        help->view()->CloseWindow(false);
        for (int frame = 0; frame < 45; ++frame) menu.Frame();
        return seconds;
    };
    if (!isFirst) open();
    for (auto _ : state) state.SetIterationTime(open());
    menu.Timer().Report(state);
}

BENCHMARK_CAPTURE(OpenRewardWindow, First, true)
    ->Name("RewardWindow/FirstOpening")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenRewardWindow, Later, false)
    ->Name("RewardWindow/LaterOpenings")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Open)->Name("SkinShop/Open")->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Idle, Shut, false)
    ->Name("SkinShop/Idle/Shut")
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Idle, Open, true)
    ->Name("SkinShop/Idle/Open")
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeSlot)->Name("SkinShop/ChangeSlot")->Iterations(120)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zovu::client
