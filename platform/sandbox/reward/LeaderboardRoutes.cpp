/*
 * Ranks players on three boards, pays the prizes of periods that have ended and serves the boards
 * over HTTP. Scores aren't stored: Standings works them out from the ad reports and registrations,
 * for a payout as for a live answer. SettleLeaderboards walks from the last claimed period towards
 * now, claims each one, books and credits its prizes, and returns when it is next needed. The
 * unviewed route then lists a prize and notes its id in leaderboard_offers, and marking as viewed
 * touches only ids noted there.
 */
#include <algorithm>
#include <limits>

#include "platform/sandbox/Secrets.h"
#include "platform/sandbox/reward/RewardBackend.h"

namespace zovu::sandbox {

namespace {

enum class Board { Weekly, AllTime, ReferralBattle };
constexpr Board kBoards[] = {Board::Weekly, Board::AllTime, Board::ReferralBattle};
// How far back a first settlement looks for periods that ended unpaid.
constexpr int kMaxPeriodsSettled = 520;

// These names are stored in the board columns and sent as leaderboardType, so changing one would
// cut a board off from the periods it has already settled.
const char* NameOf(Board board) {
    switch (board) {
        case Board::Weekly: return "Weekly";
        case Board::AllTime: return "AllTime";
        case Board::ReferralBattle: return "ReferralBattle";
    }
    return "";
}

// Start belongs to the period and End doesn't: End is the Start of the next one, so periods in a
// row neither overlap nor leave a gap.
struct Period {
    QDateTime Start;
    QDateTime End;
};

/// The period of `board` that holds `time`: a week from Monday 00:00 UTC, or a calendar month in UTC.
Period PeriodOf(Board board, const QDateTime& time) {
    const QDate day = time.toUTC().date();
    if (board == Board::Weekly) {
        // dayOfWeek counts Monday as 1 and Sunday as 7: a Wednesday goes back 1 - 3 = -2 days, a
        // Sunday -6, and a Monday stays.
        const QDateTime start(day.addDays(1 - day.dayOfWeek()), QTime(0, 0), Qt::UTC);
        return {start, start.addDays(7)};
    }
    const QDateTime start(QDate(day.year(), day.month(), 1), QTime(0, 0), Qt::UTC);
    return {start, start.addMonths(1)};
}

// Score is in whole crystals, not millionths. ReachedAt is in seconds since the epoch: the last
// counted ad report, or on ReferralBattle the last registration of a referral. Referrals stays 0
// on the other boards.
struct Standing {
    std::int64_t User = 0;
    std::string Nickname;
    std::int64_t Score = 0;
    std::int64_t Referrals = 0;
    std::int64_t ReachedAt = 0;
};

}  // namespace

namespace {

/// Everyone with a score in the period, best first; of two equal, the one who got there first.
std::vector<Standing> Standings(Database& database, Board board, const Period& period) {
    // AllTime takes only the end of its period, so the payout for a month ranks all that was
    // earned up to that month's end.
    const qint64 start = board == Board::AllTime ? 0 : period.Start.toSecsSinceEpoch();
    const qint64 end = period.End.toSecsSinceEpoch();
    // Both queries give the same five columns, in the order that the loop below reads by number.
    // On ReferralBattle the score is what players referred and registered in the period earned in
    // it. Whoever brought someone that has earned nothing yet is listed too, and COALESCE turns
    // the missing sum into 0, so that stoll gets a number.
    const auto rows =
        board == Board::ReferralBattle
            ? database.Run(
                  "SELECT u.id, u.nickname, COALESCE((SELECT SUM(r.crystals) FROM ad_reports r JOIN reward_users f "
                  "ON f.id = r.user WHERE f.referrer = u.id AND f.registered_at >= ?1 AND f.registered_at < ?2 "
                  "AND r.at >= ?1 AND r.at < ?2 AND r.is_macros = 0), 0), "
                  "(SELECT COUNT(*) FROM reward_users f WHERE f.referrer = u.id AND f.registered_at >= ?1 "
                  "AND f.registered_at < ?2), "
                  "(SELECT MAX(f.registered_at) FROM reward_users f WHERE f.referrer = u.id AND f.registered_at >= ?1 "
                  "AND f.registered_at < ?2) FROM reward_users u WHERE EXISTS (SELECT 1 FROM reward_users f "
                  "WHERE f.referrer = u.id AND f.registered_at >= ?1 AND f.registered_at < ?2)",
                  {start, end})
            : database.Run(
                  "SELECT u.id, u.nickname, SUM(r.crystals), 0, MAX(r.at) FROM ad_reports r JOIN reward_users u "
                  "ON u.id = r.user WHERE r.is_macros = 0 AND r.crystals > 0 AND r.at >= ?1 AND r.at < ?2 "
                  "GROUP BY u.id",
                  {start, end});
    std::vector<Standing> standings;
    for (const auto& row : rows) {
        // The division drops the fraction: 2,999,999 millionths score 2, so ranks and ties go by
        // whole crystals.
        standings.push_back({std::stoll(row[0]), row[1], std::stoll(row[2]) / RewardBackend::kMicro, std::stoll(row[3]),
                             std::stoll(row[4])});
    }
    std::ranges::sort(standings, [board](const Standing& a, const Standing& b) {
        if (board == Board::ReferralBattle && a.Referrals != b.Referrals) return a.Referrals > b.Referrals;
        if (a.Score != b.Score) return a.Score > b.Score;
        if (a.ReachedAt != b.ReachedAt) return a.ReachedAt < b.ReachedAt;
        // User ids differ between rows, so this leaves no ties and the order doesn't depend on how
        // the query returned them.
        return a.User < b.User;
    });
    return standings;
}

}  // namespace

// Settles the boards in one transaction and returns the earliest time at which one of them is due
// again. SettleDue goes by that time, so a value too late would hold prizes back.
qint64 RewardBackend::SettleLeaderboards(const QDateTime& now) {
    return database_.Transaction([&] {
        qint64 next = std::numeric_limits<qint64>::max();
        for (const Board board : kBoards) {
            const auto& prizes = board == Board::Weekly    ? rules_.WeeklyPrizes
                                 : board == Board::AllTime ? rules_.AllTimePrizes
                                                           : rules_.ReferralBattlePrizes;
            const auto last =
                database_.Run("SELECT MAX(start) FROM leaderboard_periods WHERE board = ?", {NameOf(board)});
            QDateTime from;
            // MAX over no rows still gives one row, with an empty value: that is a board never
            // settled before.
            if (!last[0][0].empty()) {
                from = PeriodOf(board, QDateTime::fromSecsSinceEpoch(std::stoll(last[0][0]), Qt::UTC)).End;
            } else {
                const auto first = database_.Run(
                    "SELECT MIN(t) FROM (SELECT MIN(at) AS t FROM ad_reports UNION SELECT MIN(registered_at) FROM "
                    "reward_users)");
                if (first[0][0].empty()) {
                    // A board with no players yet has its first period end no sooner than the one that holds now.
                    next = std::min(next, PeriodOf(board, now).End.toSecsSinceEpoch());
                    continue;
                }
                from = PeriodOf(board, QDateTime::fromSecsSinceEpoch(std::stoll(first[0][0]), Qt::UTC)).Start;
            }
            // Past the limit the rest waits for the next settlement, which is due at once.
            qint64 due = now.toSecsSinceEpoch();
            // With three whole weeks ended since the last claimed one, the weekly board pays in
            // three rounds and stops in the fourth, at the running week.
            for (int i = 0; i < kMaxPeriodsSettled; ++i) {
                const Period period = PeriodOf(board, from);
                // A period that ends exactly now has ended, since End lies outside it: at Monday
                // 00:00:00 the past week is paid.
                if (period.End > now) {
                    due = period.End.toSecsSinceEpoch();
                    break;
                }
                // The period's key is claimed before its prizes are paid, so a second settlement of it pays nothing.
                const bool claimed = database_.Change("INSERT OR IGNORE INTO leaderboard_periods VALUES (?, ?)",
                                                      {NameOf(board), period.Start.toSecsSinceEpoch()}) == 1;
                // Moved on before the claim is tested, or the continue below would meet the same
                // period again.
                from = period.End;
                if (!claimed) continue;
                // A period without standings pays nobody but keeps its claim, so the next
                // settlement starts after it.
                const auto standings = Standings(database_, board, period);
                for (std::size_t place = 0; place < std::min(prizes.size(), standings.size()); ++place) {
                    // The rules give whole crystals: a prize of 50 becomes 50,000,000 millionths.
                    // Credit changes the balance and adds no ad report, so a prize raises no
                    // score.
                    const std::int64_t crystals = prizes[place] * kMicro;
                    // The prize is dated to the end of its period, not to the time of payment, so
                    // a late settlement books the same date as a prompt one.
                    database_.Run(
                        "INSERT INTO leaderboard_rewards (id, user, board, start, position, crystals, awarded_at) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?)",
                        {RandomHex(12), standings[place].User, NameOf(board), period.Start.toSecsSinceEpoch(),
                         static_cast<std::int64_t>(place + 1), crystals, period.End.toSecsSinceEpoch()});
                    Credit(standings[place].User, crystals);
                }
            }
            next = std::min(next, due);
        }
        return next;
    });
}

void RewardBackend::AddLeaderboardRoutes(httplib::Server& server) {
    const auto serve = [this](Board board) {
        return Authorized([this, board](const Caller& caller, const httplib::Request& request,
                                        httplib::Response& response) {
            int limit = 20;
            if (request.has_param("limit")) {
                bool ok = false;
                limit = QString::fromStdString(request.get_param_value("limit")).toInt(&ok);
                if (!ok || limit < 1 || limit > 100) RefuseInput("limit_invalid");
            }
            const auto& prizes = board == Board::Weekly    ? rules_.WeeklyPrizes
                                 : board == Board::AllTime ? rules_.AllTimePrizes
                                                           : rules_.ReferralBattlePrizes;
            const QDateTime now = clock_();
            const Period period = PeriodOf(board, now);
            // Standings leaves its end out and times are whole seconds, so a second is added to
            // count what was earned in the current one.
            const auto standings = Standings(database_, board, {period.Start, now.addSecs(1)});
            const auto entry = [&](std::size_t index) {
                const Standing& standing = standings[index];
                return Json{{"userId", std::to_string(standing.User)},
                            {"nickname", standing.Nickname},
                            {"position", index + 1},
                            {"score", standing.Score},
                            {"referralCount", standing.Referrals},
                            {"isCurrentUser", standing.User == caller.User}};
            };
            Json entries = Json::array();
            Json mine = nullptr;
            // The loop runs past the limit to find the caller: with a limit of 20, a caller in
            // place 57 isn't in entries but still comes back as currentUserEntry. A caller without
            // a standing leaves it null.
            for (std::size_t i = 0; i < standings.size(); ++i) {
                if (i < static_cast<std::size_t>(limit)) entries.push_back(entry(i));
                if (standings[i].User == caller.User) mine = entry(i);
            }
            Json rewards = Json::array();
            for (std::size_t i = 0; i < prizes.size(); ++i)
                rewards.push_back({{"position", i + 1}, {"crystalsAmount", prizes[i]}});
            Reply(response, {{"startDate", IsoTime(board == Board::AllTime ? QDateTime::fromSecsSinceEpoch(0, Qt::UTC)
                                                                           : period.Start)},
                             {"endDate", IsoTime(period.End)},
                             {"nextRewardDate", IsoTime(period.End)},
                             {"entries", entries},
                             {"currentUserEntry", mine},
                             {"totalEntries", standings.size()},
                             {"availableRewards", rewards}});
        });
    };
    server.Get("/api/Leaderboard/weekly", serve(Board::Weekly));
    server.Get("/api/Leaderboard/all-time", serve(Board::AllTime));
    server.Get("/api/Leaderboard/referrals-battle", serve(Board::ReferralBattle));

    server.Get(
        "/api/Leaderboard/rewards/unviewed", Authorized([this](const Caller& caller, const auto&, auto& response) {
            Json rewards = Json::array();
            for (const auto& row :
                 database_.Run("SELECT id, board, position, crystals, awarded_at FROM leaderboard_rewards "
                               "WHERE user = ? AND viewed = 0 ORDER BY awarded_at, board",
                               {caller.User})) {
                // Listing a prize again is harmless: OR IGNORE skips an id already noted, and the
                // prize stays unviewed until the other route marks it.
                database_.Run("INSERT OR IGNORE INTO leaderboard_offers VALUES (?)", {row[0]});
                rewards.push_back({{"id", row[0]},
                                   {"leaderboardType", row[1]},
                                   {"position", std::stoll(row[2])},
                                   {"crystalsAwarded", std::stoll(row[3]) / kMicro},
                                   {"awardedAt", IsoTime(QDateTime::fromSecsSinceEpoch(std::stoll(row[4]), Qt::UTC))},
                                   {"isViewed", false}});
            }
            Reply(response, {{"rewards", rewards}, {"crystalBalance", Crystals(Balance(caller.User))}});
        }));

    server.Post("/api/Leaderboard/rewards/mark-all-viewed",
                Authorized([this](const Caller& caller, const auto&, auto& response) {
                    // Only what an answer has listed: a prize of a period that ended since is still to be seen.
                    database_.Run(
                        "UPDATE leaderboard_rewards SET viewed = 1 WHERE user = ? AND id IN "
                        "(SELECT id FROM leaderboard_offers)",
                        {caller.User});
                    Reply(response, Json::object());
                }));
}

}  // namespace zovu::sandbox
