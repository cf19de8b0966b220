/*
 * Answers what a player has earned: day by day from their own ads, day by day from their
 * referrals' ads, and as a summary of those referrals. The two histories differ only in their
 * queries, which give rows of day, ads and crystals over the same window of UTC days, and History
 * turns either into JSON. The routes only read.
 */
#include "platform/sandbox/reward/RewardBackend.h"

namespace zovu::sandbox {

namespace {

// Today is one of the days, so the window opens 29 days back: on 30 March it starts on 1 March.
constexpr int kHistoryDays = 30;

/// Days from rows of (day, ads, crystals) that are newest first, with their totals.
Json History(const std::vector<Database::Row>& rows) {
    // A day without reports has no row and is left out, not listed with zeros.
    Json days = Json::array();
    std::int64_t ads = 0;
    std::int64_t crystals = 0;
    for (const auto& row : rows) {
        days.push_back(
            {{"date", row[0]}, {"adsCount", std::stoll(row[1])}, {"crystalsCount", Crystals(std::stoll(row[2]))}});
        ads += std::stoll(row[1]);
        crystals += std::stoll(row[2]);
    }
    // The total is summed in stored integer units and converted once, so no rounding adds up over
    // the days.
    return {{"days", days}, {"totalAdsCount", ads}, {"totalCrystalsCount", Crystals(crystals)}};
}

}  // namespace

void RewardBackend::AddHistoryRoutes(httplib::Server& server) {
    // The UTC day that opens the window of days that the histories show.
    const auto firstDay = [this] { return UtcDay(clock_().addDays(1 - kHistoryDays)); };

    server.Get("/api/ads/history/user", Authorized([=, this](const Caller& caller, const auto&, auto& response) {
                   Reply(response,
                         History(database_.Run(
                             "SELECT day, COUNT(*), SUM(crystals) FROM ad_reports WHERE user = ? AND day >= ? "
                             "GROUP BY day ORDER BY day DESC",
                             {caller.User, firstDay()})));
               }));

    // What the player's referrals watched, and the player's share of it.
    server.Get("/api/ads/history/referrals", Authorized([=, this](const Caller& caller, const auto&, auto& response) {
                   // The crystals come from a subquery, because a join by day would repeat each
                   // earning for each report: 3 reports and 2 earnings would make 6 rows. COALESCE
                   // covers days on which the referrals' ads brought no share.
                   Reply(response,
                         History(database_.Run(
                             "SELECT r.day, COUNT(*), COALESCE((SELECT SUM(e.crystals) FROM referral_earnings e "
                             "WHERE e.referrer = ? AND e.day = r.day), 0) FROM ad_reports r JOIN reward_users u "
                             "ON u.id = r.user WHERE u.referrer = ? AND r.day >= ? GROUP BY r.day ORDER BY r.day DESC",
                             {caller.User, caller.User, firstDay()})));
               }));

    server.Get(
        "/api/referral/data/user", Authorized([this](const Caller& caller, const auto&, auto& response) {
            // The LEFT JOIN keeps the player's own row when there is no referrer; the nickname is
            // then empty.
            const auto me = database_.Run(
                "SELECT u.referral_code, COALESCE(r.nickname, '') FROM reward_users u LEFT JOIN reward_users r "
                "ON r.id = u.referrer WHERE u.id = ?",
                {caller.User});
            Json referrals = Json::array();
            for (const auto& row : database_.Run(
                     "SELECT nickname FROM reward_users WHERE referrer = ? ORDER BY registered_at, id", {caller.User}))
                referrals.push_back({{"nickname", row[0]}});
            // Covers all time, so it can exceed the total of the referral history.
            const auto earnings = database_.Run(
                "SELECT COALESCE(SUM(crystals), 0) FROM referral_earnings WHERE referrer = ?", {caller.User});
            Reply(response, {{"totalReferrals", referrals.size()},
                             {"totalEarnings", Crystals(std::stoll(earnings[0][0]))},
                             {"referrerNickname", me[0][1]},
                             {"referralCode", me[0][0]},
                             {"referralLink", ""},
                             {"referrals", referrals}});
        }));
}

}  // namespace zovu::sandbox
