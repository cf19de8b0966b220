/*
 * Sets up the tables and gives the routes what they share: request checks, sessions, balances and
 * the timing of settlements. A handler wrapped by Open has its client checked first; one wrapped
 * by Authorized also passes the session, the account's block and any due settlement, in that
 * order. nextSettlement_ lets a call skip settling with one atomic read while nothing is due, and
 * settling_ admits one settlement at a time.
 */
#include "platform/sandbox/reward/RewardBackend.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <openssl/rand.h>

#include "platform/sandbox/BearerToken.h"
#include "platform/sandbox/Secrets.h"

namespace zovu::sandbox {

namespace {

// IF NOT EXISTS leaves a table that is already there as it is, so a column changed here doesn't
// reach an existing database. Some inserts, such as those into reward_sessions and
// promo_redemptions, give values by position and depend on the column order.
constexpr const char* kTables[] = {
    "CREATE TABLE IF NOT EXISTS reward_users (id INTEGER PRIMARY KEY, account TEXT UNIQUE NOT NULL, "
    "nickname TEXT NOT NULL, nickname_key TEXT UNIQUE NOT NULL, referral_code TEXT UNIQUE NOT NULL, referrer INTEGER, "
    "registered_at INTEGER NOT NULL, crystals INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS reward_sessions (hash TEXT PRIMARY KEY, user INTEGER NOT NULL, expires_at INTEGER)",
    "CREATE TABLE IF NOT EXISTS ad_reports (id INTEGER PRIMARY KEY, user INTEGER NOT NULL, at INTEGER NOT NULL, "
    "day TEXT NOT NULL, ad_type TEXT NOT NULL, crystals INTEGER NOT NULL, is_macros INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS ad_reports_of_day ON ad_reports (user, day)",
    "CREATE TABLE IF NOT EXISTS referral_earnings (id INTEGER PRIMARY KEY, referrer INTEGER NOT NULL, "
    "referral INTEGER NOT NULL, at INTEGER NOT NULL, day TEXT NOT NULL, crystals INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS ad_clicks (user INTEGER, day TEXT, clicks INTEGER NOT NULL, PRIMARY KEY (user, day))",
    "CREATE TABLE IF NOT EXISTS click_blocks (user INTEGER PRIMARY KEY, until INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS captcha_flags (user INTEGER PRIMARY KEY)",
    // Blocks that support sets while the server runs, beside those of the rules: kind is "account" or "device".
    "CREATE TABLE IF NOT EXISTS reward_blocks (kind TEXT NOT NULL, id TEXT NOT NULL, PRIMARY KEY (kind, id))",
    "CREATE TABLE IF NOT EXISTS leaderboard_periods (board TEXT, start INTEGER, PRIMARY KEY (board, start))",
    "CREATE TABLE IF NOT EXISTS leaderboard_rewards (id TEXT PRIMARY KEY, user INTEGER NOT NULL, board TEXT NOT NULL, "
    "start INTEGER NOT NULL, position INTEGER NOT NULL, crystals INTEGER NOT NULL, awarded_at INTEGER NOT NULL, "
    "viewed INTEGER NOT NULL DEFAULT 0, UNIQUE (board, start, position))",
    "CREATE TABLE IF NOT EXISTS leaderboard_offers (id TEXT PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS promo_redemptions (user INTEGER, code TEXT, at INTEGER NOT NULL, "
    "crystals INTEGER NOT NULL, PRIMARY KEY (user, code))",
    "CREATE TABLE IF NOT EXISTS promo_failures (user INTEGER NOT NULL, at INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS withdrawals (id INTEGER PRIMARY KEY, user INTEGER NOT NULL, created_at INTEGER NOT "
    "NULL, "
    "method TEXT NOT NULL, amount_cents INTEGER NOT NULL, currency TEXT NOT NULL, status TEXT NOT NULL, "
    "comment TEXT NOT NULL, crystals INTEGER NOT NULL, refused INTEGER NOT NULL)",
};

constexpr std::string_view kReferralAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ23456789";
constexpr std::size_t kReferralLength = 8;

}  // namespace

// Rounds to the nearest millionth instead of cutting off, since a product of doubles can land just
// below the whole number that was meant: 1.5 gives 1,500,000 and 0.0000004 gives 0.
std::int64_t ToMicro(double crystals) {
    return std::llround(crystals * static_cast<double>(RewardBackend::kMicro));
}

// The identity and the database are held by reference and have to outlive this object.
RewardBackend::RewardBackend(RewardRules rules, const Identity& identity, Database& database, Clock clock)
    : rules_(std::move(rules)), identity_(identity), database_(database), clock_(std::move(clock)) {
    for (const char* table : kTables) database_.Run(table);
}

void RewardBackend::AddRoutes(httplib::Server& server) {
    AddAuthRoutes(server);
    AddAdRoutes(server);
    AddHistoryRoutes(server);
    AddLeaderboardRoutes(server);
    AddPromoRoutes(server);
    AddWithdrawalRoutes(server);
}

bool RewardBackend::IsBlocked(const std::string& kind, const std::string& id) const {
    return !database_.Run("SELECT 1 FROM reward_blocks WHERE kind = ? AND id = ?", {kind, id}).empty();
}

void RewardBackend::CheckClient(const httplib::Request& request, const std::string& device) const {
    const std::string version = request.get_header_value("Client-Version");
    if (version.empty() || CompareVersions(version, rules_.MinimumVersion) < 0)
        throw Refusal{403, {{"error", "update_required"}, {"message", rules_.UpdateMessage}}};
    // The header's device and the one passed in are both checked, and an empty one is skipped.
    // Open and Authorized pass none, so for them the header alone counts.
    for (const std::string& id : {request.get_header_value("Device-Id"), device}) {
        if (!id.empty() &&
            (std::ranges::find(rules_.BlockedDevices, id) != rules_.BlockedDevices.end() || IsBlocked("device", id)))
            throw Refusal{403, {{"error", "device_blocked"}}};
    }
}

void RewardBackend::CheckAccount(const std::string& account) const {
    if (std::ranges::find(rules_.BlockedAccounts, account) != rules_.BlockedAccounts.end() ||
        IsBlocked("account", account))
        throw Refusal{403, {{"error", "user_blocked"}}};
}

httplib::Server::Handler RewardBackend::Open(Handler handler) {
    return Guarded([this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        CheckClient(request, {});
        handler(request, response);
    });
}

httplib::Server::Handler RewardBackend::Authorized(CallerHandler handler) {
    return Guarded([this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        CheckClient(request, {});
        const std::string token = BearerToken(request);
        // An empty token skips the query, and a session counts only while expires_at is later than
        // now. An unknown token and an expired one end in the same 401.
        const auto rows = token.empty() ? std::vector<Database::Row>{}
                                        : database_.Run(
                                              "SELECT u.id, u.account FROM reward_sessions s JOIN reward_users u "
                                              "ON u.id = s.user WHERE s.hash = ? AND s.expires_at > ?",
                                              {Sha256Hex(token), Now()});
        if (rows.empty()) throw Refusal{401, nullptr};
        const Caller caller{std::stoll(rows[0][0]), rows[0][1], request.get_header_value("Device-Id")};
        // The blocks are read again on each request, so a new one takes hold on sessions already
        // open.
        CheckAccount(caller.Account);
        // The settlement job runs on its own time; a call after the clock has passed its next due time waits for it,
        // so that no answer shows a payout or a period that the clock has already moved past.
        SettleDue(clock_());
        handler(caller, request, response);
    });
}

void RewardBackend::SettleDue(const QDateTime& now) {
    if (now.toSecsSinceEpoch() < nextSettlement_.load()) return;
    // A call that arrives while another settles waits for it, and then finds nothing due.
    const std::scoped_lock lock(settling_);
    if (now.toSecsSinceEpoch() < nextSettlement_.load()) return;
    // A payout booked while this runs may come after the queries below: it is told here as well.
    bookedSince_.store(std::numeric_limits<qint64>::max());
    // The new time is stored only once both settlements have returned. If one throws, the old time
    // stays and the next call tries again.
    nextSettlement_.store(std::min(SettleLeaderboards(now), SettlePayouts(now.toSecsSinceEpoch())));
    // The store above may overwrite a time that SettleBy lowered meanwhile. With 5000 stored and a
    // payout booked for 3000 during the run, this brings it back to 3000.
    Lower(nextSettlement_, bookedSince_.load());
}

void RewardBackend::SettleBy(qint64 at) {
    // This has to come before the other: were nextSettlement_ lowered first, SettleDue could
    // overwrite it and read bookedSince_ before it changed, and the payout would be settled late.
    Lower(bookedSince_, at);
    Lower(nextSettlement_, at);
}

void RewardBackend::Lower(std::atomic<qint64>& time, qint64 at) {
    qint64 current = time.load();
    // A failed exchange loads the present value into current, so the loop ends when the swap
    // succeeds or another thread has set a time no later than this one. The time is never raised.
    while (at < current && !time.compare_exchange_weak(current, at)) {
    }
}

std::string RewardBackend::StartSession(std::int64_t user) {
    const std::string token = RandomHex(32);
    // The table gets only the token's hash, so the token returned here can't be read back from it.
    database_.Run("INSERT INTO reward_sessions VALUES (?, ?, ?)",
                  {Sha256Hex(token), user, Now() + rules_.SessionHours * 3600LL});
    return token;
}

std::optional<std::int64_t> RewardBackend::UserOfReferral(const std::string& code) const {
    // New codes hold only capitals and digits, so the input is raised before the lookup: abcd2345
    // finds ABCD2345.
    const auto rows = database_.Run("SELECT id FROM reward_users WHERE referral_code = ?",
                                    {QString::fromStdString(code).toUpper().toStdString()});
    if (rows.empty()) return std::nullopt;
    return std::stoll(rows[0][0]);
}

std::string RewardBackend::NewReferralCode() const {
    for (;;) {
        std::string code;
        while (code.size() < kReferralLength) {
            unsigned char byte = 0;
            if (RAND_bytes(&byte, 1) != 1) throw std::runtime_error("No random bytes to be had");
            // Bytes past the last whole run of the alphabet would favour its first letters.
            if (byte < 256 / kReferralAlphabet.size() * kReferralAlphabet.size())
                code += kReferralAlphabet[byte % kReferralAlphabet.size()];
        }
        // A code that a player already has is dropped whole and another drawn, as referral_code is
        // UNIQUE.
        if (!UserOfReferral(code)) return code;
    }
}

// An unknown user reads as 0, so a zero doesn't show that the player exists.
std::int64_t RewardBackend::Balance(std::int64_t user) const {
    const auto rows = database_.Run("SELECT crystals FROM reward_users WHERE id = ?", {user});
    return rows.empty() ? 0 : std::stoll(rows[0][0]);
}

// The sum is made inside the UPDATE, so no balance read earlier can overwrite a credit made in
// between. An unknown user changes no row and raises no error here.
void RewardBackend::Credit(std::int64_t user, std::int64_t micro) {
    database_.Run("UPDATE reward_users SET crystals = crystals + ? WHERE id = ?", {micro, user});
}

Json RewardBackend::RatesJson() const {
    Json rates = Json::array();
    for (const auto& rate : rules_.Rates) rates.push_back({{"currencyCode", rate.CurrencyCode}, {"rate", rate.Rate}});
    return rates;
}

}  // namespace zovu::sandbox
