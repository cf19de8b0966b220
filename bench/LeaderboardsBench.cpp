/*
 * Measures frames of the rankings window without a network. The constructor of OpenLeaderboards
 * does the slow part once per benchmark: it starts the game, routes requests to canned answers,
 * signs in, opens the window and visits each tab. The benchmarks then call Frame with the change
 * to be measured and report the time it returns. FillTab gives rows straight to the view, while
 * the other two work on what the constructor loaded.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include "bench/WindowedApplication.h"
#include "client/reward/backend/AuthManager.h"
#include "client/reward/windows/leaderboards/LeaderboardsWindowController.h"
#include "client/shell/loading/SceneLoaderManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/GameWindow.h"
#include "tests/support/services/FakeHttpClient.h"

namespace zovu::client::reward::windows {
namespace {

using namespace engine;
using Tab = LeaderboardTabType;

/// Twenty players and the player's own row below them, with the period's end days away.
QByteArray BoardOf21() {
    // Counted from the game's own device clock, so the countdowns still have three days to go when
    // the window opens.
    const auto device = std::chrono::duration_cast<std::chrono::milliseconds>(Time::DeviceUtc().time_since_epoch());
    const QString end = QDateTime::fromMSecsSinceEpoch(device.count(), Qt::UTC).addDays(3).toString(Qt::ISODate);
    QJsonArray entries;
    // Scores and referral counts both fall with the place, from 2999 and 39 to 2980 and 20. Each
    // entry carries both numbers, so one answer can serve the referral board as well as the score
    // boards.
    for (int place = 1; place <= 20; ++place) {
        entries.append(QJsonObject{{"userId", QString::number(place)},
                                   {"nickname", QString("player_%1").arg(place)},
                                   {"position", place},
                                   {"score", 3000 - place},
                                   {"referralCount", 40 - place}});
    }
    // Place 57 lies outside the twenty entries, so this player does not appear among them and adds
    // the 21st row.
    const QJsonObject own{{"userId", "me"}, {"nickname", "me"}, {"position", 57}, {"score", 9}, {"referralCount", 1}};
    QJsonArray prizes;
    for (int place = 1; place <= 3; ++place) prizes.append(QJsonObject{{"position", place}, {"crystalsAmount", 100}});
    return QJsonDocument(QJsonObject{{"endDate", end},
                                     {"nextRewardDate", end},
                                     {"entries", entries},
                                     {"currentUserEntry", own},
                                     {"totalEntries", 412},
                                     {"availableRewards", prizes}})
        .toJson(QJsonDocument::Compact);
}

/// The menu of a signed-in player in a window of 1280 by 720, whose backend answers every board with 21 rows, and
/// the rankings window open with all three tabs loaded.
class OpenLeaderboards {
public:
    // The window's signal is connected to a lambda that holds this object's address, so a copy
    // would not receive the times. Declaring this also rules out moving.
    OpenLeaderboards(const OpenLeaderboards&) = delete;

    OpenLeaderboards() {
        StartForAReturningPlayer();
        // Put in place before the sign-in and before the window opens, so that their requests meet
        // the routes below.
        auto& http = App().Provide<HttpClient, services::FakeHttpClient>();
        http.Route("/api/auth/google-login", 200, R"({"token":"session"})");
        http.Route("/api/Leaderboard/rewards/unviewed", 200, R"({"rewards":[],"crystalBalance":10})");
        for (const char* board : {"referrals-battle", "weekly", "all-time"}) http.Route(board, 200, BoardOf21());
        // The loader is not busy right after the start, so its beginning is awaited first;
        // otherwise the next wait could end before the menu is there.
        StepUntil([] { return SceneLoaderManager::Instance() && SceneLoaderManager::Instance()->IsLoading(); });
        StepUntil([] { return !SceneLoaderManager::Instance()->IsLoading(); });
        AuthManager::Instance()->AuthGoogleAsync("token");
        QQuickWindow& window = GameWindow::Instance().Native();
        window.show();
        // Sets handedOver_ in the middle of a draw. It has to be connected before the first call
        // of Frame, which reads that field.
        QObject::connect(&window, &QQuickWindow::afterSynchronizing, [this] { handedOver_ = timer_.nsecsElapsed(); });
        Controller().ShowAsync();
        StepUntil([] { return View().IsContentShown(); });
        // The referral tab comes last and so stays on screen, which FillTab relies on when it
        // fills that tab.
        for (const Tab tab : {Tab::Weekly, Tab::AllTime, Tab::ReferralsBattle}) {
            View().SwitchTab(tab);
            StepUntil([] { return View().IsContentShown(); });
        }
        // Half a second of game time for the window to settle before anything is measured.
        for (int frame = 0; frame < 30; ++frame) Frame();
    }

    /// One frame, drawn, after `change`; gives the main thread's time from the change until the frame is handed over.
    double Frame(const std::function<void()>& change = {}) {
        QCoreApplication::processEvents();
        // Started after Qt's events are handled and before the change, so the measured time covers
        // the change, the step and the draw up to the hand-over.
        timer_.start();
        if (change) change();
        windowed_.Get().Step(1.0 / 60);
        GameWindow::Instance().Draw();
        return static_cast<double>(handedOver_) / 1e9;
    }

    // Finds the window even while it is hidden, as it is before ShowAsync. The result is not
    // tested, so the menu must have loaded.
    static LeaderboardsWindowController& Controller() {
        return *FindComponent<LeaderboardsWindowController>(Inactive::Include);
    }
    static LeaderboardsWindowView& View() { return *Controller().view(); }

private:
    // Steps without drawing and gives up after 3600 frames, a minute of game time, so an answer
    // that never comes ends in an exception instead of a hang.
    void StepUntil(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > 3600) throw std::runtime_error("The leaderboards do not load");
            QCoreApplication::processEvents();
            windowed_.Get().Step(1.0 / 60);
        }
    }

    // Declared first, so the application exists before the other members and is destroyed after
    // them.
    WindowedApplication windowed_;
    LogCapture quiet_;
    QElapsedTimer timer_;
    qint64 handedOver_ = 0;
};

// Makes rows for the view directly, past the HTTP answers and the controller. Ranks start at 1,
// and a count of 0 gives an empty list.
std::vector<LeaderboardEntry> Rows(int count) {
    std::vector<LeaderboardEntry> rows;
    for (int rank = 1; rank <= count; ++rank)
        rows.push_back(
            {.rank = rank, .playerName = QString("player_%1").arg(rank), .score = 3000 - rank, .reward = 100});
    return rows;
}

/// The frame in which the tab on screen gets its 21 rows, from none.
void FillTab(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return state.SkipWithError("It needs a display");
    OpenLeaderboards window;
    const auto rows = Rows(21);
    for (auto _ : state) {
        // Empties the tab in a frame of its own, whose time is thrown away. Without it, later
        // iterations would replace rows that are already there instead of filling an empty tab.
        window.Frame([] { OpenLeaderboards::View().PopulateLeaderboard(Tab::ReferralsBattle, {}, 0); });
        state.SetIterationTime(
            window.Frame([&] { OpenLeaderboards::View().PopulateLeaderboard(Tab::ReferralsBattle, rows, 412); }));
    }
}

/// The frame after a tap on another tab that has loaded, which the controller fills again from its cache.
void SwitchLoadedTabs(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return state.SkipWithError("It needs a display");
    OpenLeaderboards window;
    int tab = 0;
    for (auto _ : state) {
        // Steps through the tabs in a ring, with three of them 1, 2, 0, 1, so each tap after the
        // first lands on a tab other than the one before.
        tab = (tab + 1) % kLeaderboardTabCount;
        state.SetIterationTime(window.Frame([tab] { OpenLeaderboards::View().ClickTab(tab); }));
    }
}

/// A frame of the open window while the three tabs count down, each once a second.
void ThreeCountdowns(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return state.SkipWithError("It needs a display");
    OpenLeaderboards window;
    // Nothing is changed by hand here; the passing of game time alone moves the countdowns.
    for (auto _ : state) state.SetIterationTime(window.Frame());
}

BENCHMARK(FillTab)->Name("Leaderboards/FillTab21")->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchLoadedTabs)
    ->Name("Leaderboards/SwitchLoadedTabs")
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// 240 frames of a sixtieth of a second make four seconds, so the average takes in several changes
// of each countdown and the many frames between them.
BENCHMARK(ThreeCountdowns)
    ->Name("Leaderboards/FrameWithThreeCountdowns")
    ->Iterations(240)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zovu::client::reward::windows
