/*
 * Measures two parts of the withdrawal window: filling its history list, and computing the cell
 * size of its method grid. The first runs the whole game in a window and takes its time from the
 * afterSynchronizing signal, as manual time. The second needs neither window nor game and leaves
 * the timing to the benchmark library.
 */
#include <QElapsedTimer>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include "bench/WindowedApplication.h"
#include "client/reward/windows/blocks/DynamicGridResizer.h"
#include "client/reward/windows/withdrawal/WithdrawalWindowController.h"
#include "client/shell/loading/SceneLoaderManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/GameWindow.h"

namespace zovu::client::reward::windows {
namespace {

using namespace engine;

/// A history of that many withdrawals over every method and status.
std::vector<WithdrawalTransaction> History(int rows) {
    const char* methods[] = {"card", "phone", "email_gift", "wallet"};
    const char* statuses[] = {"processing", "completed", "rejected", "refunded"};
    std::vector<WithdrawalTransaction> history;
    for (int i = 0; i < rows; ++i) {
        // The method changes with each row and the status every four rows, so 16 rows cover every
        // pair. Row 6 is 18.5 USD by "email_gift", "completed", with the text "Note 6"; row 5 is
        // 17.5 RUB by "phone" and has no note.
        history.push_back({QDateTime(QDate(2026, 12, 1), QTime(0, 0), Qt::UTC).addSecs(i * 3571).toString(Qt::ISODate),
                           methods[i % 4], 12.5f + static_cast<float>(i), i % 2 ? "RUB" : "USD", statuses[(i / 4) % 4],
                           i % 3 ? QString() : QString("Note %1").arg(i), 1000.0f + static_cast<float>(i)});
    }
    return history;
}

/// Showing a history of 200 rows in the open window, from the call to the frame that shows it: the main thread's
/// time until the frame is handed to OpenGL.
void ShowHistory200(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return state.SkipWithError("It needs a display");
    WindowedApplication windowed;
    const LogCapture quiet;
    StartForAReturningPlayer();
    const auto inMenu = [] { return SceneLoaderManager::Instance() && !SceneLoaderManager::Instance()->IsLoading(); };
    // Gives up after 3600 frames; the check for the controller and its view then decides whether
    // the run can go on.
    for (int frame = 0; frame < 3600 && !inMenu(); ++frame) StepFrames();
    auto* controller = FindComponent<WithdrawalWindowController>(Inactive::Include);
    if (!controller || !controller->view()) return state.SkipWithError("No withdrawal window");
    GameWindow& window = GameWindow::Instance();
    window.Native().show();
    controller->ShowAsync();
    StepFrames(60);
    WithdrawalWindowView& view = *controller->view();
    view.SetIsHistoryPanelShown(true);
    const std::vector<WithdrawalTransaction> rows = History(200);
    QElapsedTimer timer;
    qint64 nanoseconds = 0;
    // Runs at every synchronised frame, also the untimed ones, so nanoseconds holds the value of
    // the latest frame only.
    QObject::connect(&window.Native(), &QQuickWindow::afterSynchronizing, [&] { nanoseconds = timer.nsecsElapsed(); });
    for (auto _ : state) {
        // The list is emptied and drawn before the clock starts, so each timed call fills an empty
        // list instead of replacing 200 equal rows.
        view.ShowHistoryPanel(std::vector<WithdrawalTransaction>{}, 0);
        StepFrames();
        window.Draw();
        timer.start();
        view.ShowHistoryPanel(rows, 250000);
        StepFrames();
        window.Draw();
        state.SetIterationTime(static_cast<double>(nanoseconds) / 1e9);
    }
    state.counters["rows"] = view.History().Count();
}

/// One frame's sizing of the method grid, for a few tiles and for as many as it allows columns.
void GridResizerFrame(benchmark::State& state) {
    DynamicGridResizer grid;
    grid.maxCellSize = 170;
    // The number of tiles comes from the registration below: 4 or 100.
    const int children = static_cast<int>(state.range(0));
    for (auto _ : state) {
        grid.Update(children, {1000, 480});
        // Keeps the compiler from dropping a result that nothing else reads.
        benchmark::DoNotOptimize(grid.CellSize());
    }
}

[[maybe_unused]] const bool kIsRegistered = [] {
    benchmark::RegisterBenchmark("Client/Withdrawal/ShowHistory200", ShowHistory200)
        ->Iterations(60)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Client/Withdrawal/GridResizerFrame", GridResizerFrame)
        ->Arg(4)
        ->Arg(100)
        ->Unit(benchmark::kNanosecond);
    return true;
}();

}  // namespace
}  // namespace zovu::client::reward::windows
