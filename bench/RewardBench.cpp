/*
 * Times three paths of the reward client: reporting ad revenue, reading the weekly board and
 * applying a games sync. The first two run through SignedIn, which starts a sandbox in this
 * process, registers a player and only then hands over to the timed body. Their requests are
 * asynchronous, so StepUntil drives the application and Qt's events on this thread until the
 * answer is in. The sync needs no server: its answer is composed beforehand and applied directly.
 */
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "client/ads/AdRevenueTracker.h"
#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/GamesCacheProvider.h"
#include "client/reward/backend/GoogleTokenManager.h"
#include "client/reward/backend/Providers.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Json.h"
#include "platform/sandbox/Database.h"
#include "tests/support/services/TestSandbox.h"

namespace zovu::client::reward {
namespace {

using namespace engine;

/// Steps the application until the condition holds.
void StepUntil(const std::function<bool()>& condition) {
    // The condition is tested first, so one that already holds costs no step. There is no time
    // limit: callers must pass a condition that stepping or a Qt event will fulfil.
    while (!condition()) {
        App().Step(1.0 / 60);
        QCoreApplication::processEvents();
    }
}

// Holds the task by value while stepping, and reads the result only once the task is done.
template <class T>
T Await(Task<T> task) {
    StepUntil([&] { return task.IsDone(); });
    return task.Result();
}

/// The game's application over an empty data folder, with a quiet log, on the process's one Qt application.
struct BenchApplication {
    // The order of the members matters: the application reads the folder's path when it is built,
    // and as members are destroyed in reverse, it is gone before the log capture ends and the
    // folder is deleted.
    QTemporaryDir data;
    LogCapture quiet;
    Application application{{.DataFolder = data.path()}};
};

/// A registered player signed in with a real sandbox in this process.
template <class Body>
void SignedIn(benchmark::State& state, Body body) {
    const BenchApplication application;
    services::TestSandbox sandbox;
    sandbox.ProvideServices();
    sandbox.RememberAccount("alex", "Account");
    App().Provide<AdsRewardServices>();
    GoogleTokenManager google("100000000001-zovu.sandbox.invalid");
    const QString idToken = Await(google.GetIdTokenSilentlyAsync(true));
    if (!Await(AuthManager::Instance()->RegisterGoogleAsync(idToken, "alex_b", {}))) {
        // Leaves without calling the body, so no timed loop runs for a player who is not
        // registered.
        state.SkipWithError("The sandbox refused the registration");
        return;
    }
    body(state, sandbox);
}

/// One report of a paid impression, from the tracker to the sandbox's answer, which sets the balance.
void RevenueRoundTrip(benchmark::State& state) {
    SignedIn(state, [](benchmark::State& state, services::TestSandbox&) {
        AdRevenueTracker& tracker = *AdRevenueTracker::Instance();
        int answers = 0;
        QObject::connect(&tracker, &AdRevenueTracker::OnAdRewarded, &tracker, [&] { ++answers; });
        AdRevenueTracker::AdRevenuePayload payload;
        payload.Revenue = 0.001f;
        payload.Currency = "USD";
        payload.AdType = "Rewarded";
        for (auto _ : state) {
            // Each pass waits for one answer more than it started with, so reports go out one at a
            // time and each time covers a full round trip.
            const int before = answers;
            tracker.SendRevenuePayload(payload);
            StepUntil([&] { return answers > before; });
        }
    });
}

/// The weekly board among 10,000 players who earned this week: the sandbox's ranking and the client's reading.
void Leaderboard(benchmark::State& state) {
    SignedIn(state, [](benchmark::State& state, services::TestSandbox& sandbox) {
        constexpr int kPlayers = 10'000;
        {
            // A second connection to the sandbox's own file; the block closes it before the timing
            // starts.
            sandbox::Database database((sandbox.DataFolder() + "/sandbox.db").toStdString());
            const QDateTime now = QDateTime::currentDateTimeUtc();
            const std::string day = now.toString("yyyy-MM-dd").toStdString();
            // One transaction holds all 20,000 inserts, which spares a commit for each.
            database.Transaction([&] {
                for (int player = 0; player < kPlayers; ++player) {
                    const std::string id = std::to_string(1'000 + player);
                    database.Run(
                        "INSERT INTO reward_users (id, account, nickname, nickname_key, referral_code, "
                        "registered_at) VALUES (?, ?, ?, ?, ?, ?)",
                        {std::int64_t{1'000 + player}, "bench" + id, "p" + id, "p" + id, "R" + id,
                         now.toSecsSinceEpoch()});
                    // Amounts run from 1 to 400 million and then start over, so 25 players tie on
                    // each: player 399 gets 400 million and player 400 gets 1 million. The times
                    // reach back one second per player.
                    database.Run(
                        "INSERT INTO ad_reports (user, at, day, ad_type, crystals, is_macros) VALUES "
                        "(?, ?, ?, 'Rewarded', ?, 0)",
                        {std::int64_t{1'000 + player}, now.toSecsSinceEpoch() - player, day,
                         std::int64_t{(player % 400 + 1) * 1'000'000}});
                }
            });
        }
        for (auto _ : state) {
            std::optional<RequestResult> result;
            LeaderboardsProvider::Instance()->RequestWeeklyLeaderboard([&](const RequestResult& r) { result = r; });
            StepUntil([&] { return result.has_value(); });
            const auto board = TryFromJson<LeaderboardData>(result->Response);
            // Tests for fewer rather than for an exact number, since the signed-in player may be
            // counted as well.
            if (!board || board->totalEntries < kPlayers) state.SkipWithError("The board is not all there");
            benchmark::DoNotOptimize(board);
        }
    });
}

/// The client's side of a sync that brings 20 new games, each with a 256-pixel icon, into an empty cache.
void SyncIcons(benchmark::State& state) {
    const BenchApplication application;
    std::vector<GameSyncResponse> games;
    for (int game = 0; game < 20; ++game) {
        QImage icon(256, 256, QImage::Format_ARGB32);
        // Steps of 18 spread the hues from 0 to 342, so each icon has its own colour and the hue
        // stays below 360.
        icon.fill(QColor::fromHsv(game * 18, 200, 230));
        QByteArray png;
        QBuffer buffer(&png);
        // The buffer need not be opened first: Qt's image writer opens a closed device for
        // writing.
        icon.save(&buffer, "PNG");
        const QString code = QString("G%1").arg(game);
        games.push_back({code, "tag", true, "Game " + code, "games." + code, QString::fromLatin1(png.toBase64())});
    }
    const QString answer = ToJson(games);
    for (auto _ : state) {
        // Deleting the cache file is not timed. It happens before every pass, as the file left by
        // one sync would give the next a different start.
        state.PauseTiming();
        QFile::remove(App().DataPath("games_cache.json"));
        state.ResumeTiming();
        if (!GamesCacheProvider::ApplySync(answer)) state.SkipWithError("The answer was refused");
    }
}

BENCHMARK(RevenueRoundTrip)->Name("Client/Reward/RevenueRoundTrip")->Unit(benchmark::kMillisecond);
BENCHMARK(Leaderboard)->Name("Client/Reward/Leaderboard10000")->Unit(benchmark::kMillisecond);
BENCHMARK(SyncIcons)->Name("Client/Reward/Sync20Icons")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zovu::client::reward
