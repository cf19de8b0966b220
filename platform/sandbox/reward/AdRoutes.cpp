/*
 * Serves the ad side of the reward API: revenue reports that earn crystals, click reports that can
 * lead to a block, the captcha flag and the list of games. Reports and clicks are stored per user
 * and UTC day, and ClickStatus derives the click ratio and the block from those rows. The two POST
 * routes for ads write first and call ClickStatus later in the same transaction, so their answers
 * include the request itself. The list of games is built when the routes are added and does not
 * touch the database.
 */
#include <QCryptographicHash>
#include <QFile>

#include "platform/engine/storage/Content.h"
#include "platform/sandbox/reward/RewardBackend.h"

namespace zovu::sandbox {

namespace {

// The first column of the first row as an integer; no row or an empty value counts as 0. Callers
// use that 0 for "no clicks", "no block" and "no referrer".
std::int64_t Number(const std::vector<Database::Row>& rows) {
    return rows.empty() || rows[0][0].empty() ? 0 : std::stoll(rows[0][0]);
}

}  // namespace

// Works only from stored rows and changes nothing, so a caller that has just written a report, a
// click or a block must call it again to see the effect. `now` picks both the UTC day that is
// counted and the blocks that still hold.
Json RewardBackend::ClickStatus(std::int64_t user, qint64 now) const {
    const QDateTime time = QDateTime::fromSecsSinceEpoch(now, Qt::UTC);
    const std::string day = UtcDay(time);
    const auto impressions =
        Number(database_.Run("SELECT COUNT(*) FROM ad_reports WHERE user = ? AND day = ?", {user, day}));
    const auto clicks = Number(database_.Run("SELECT clicks FROM ad_clicks WHERE user = ? AND day = ?", {user, day}));
    // Below ClickMinImpressions the ratio is given as 0, so a few early clicks neither warn nor
    // block. With a minimum of 10, 3 clicks on 9 impressions give 0, and on 10 impressions 0.3.
    const double ratio = impressions >= rules_.ClickMinImpressions ? double(clicks) / double(impressions) : 0.0;
    // A block whose end has been reached no longer matches, so expired rows need no cleaning up.
    const auto until =
        Number(database_.Run("SELECT until FROM click_blocks WHERE user = ? AND until > ?", {user, now}));
    // The warning is held back while a block lasts, so showWarning and isBlocked are never both
    // true.
    return {
        {"showWarning", until == 0 && ratio >= rules_.ClickWarningRatio && impressions >= rules_.ClickMinImpressions},
        {"isBlocked", until != 0},
        {"blockAdUntil", until != 0 ? Json(IsoTime(QDateTime::fromSecsSinceEpoch(until, Qt::UTC))) : Json(nullptr)},
        {"currentClickRatio", ratio},
        {"warningThresholdRatio", rules_.ClickWarningRatio},
        {"blockThresholdRatio", rules_.ClickBlockRatio}};
}

void RewardBackend::AddAdRoutes(httplib::Server& server) {
    server.Post(
        "/api/AdRevenue", Authorized([this](const Caller& caller, const auto& request, auto& response) {
            const Json body = ParseObject(request);
            const double revenue = NumberField(body, "Revenue", "revenue_invalid");
            // Written as a negation so that NaN, which fails both comparisons, is refused too.
            if (!(revenue >= 0 && revenue <= 1)) RefuseInput("revenue_invalid");
            const std::string type = StringField(body, "AdType");
            if (type != "Interstitial" && type != "Rewarded") RefuseInput("ad_type_invalid");
            // A missing or null flag counts as false; a value of another type is refused.
            const auto macros = body.find("IsMacros");
            if (macros != body.end() && !macros->is_boolean() && !macros->is_null()) RefuseInput("invalid_request");
            const bool isMacros = macros != body.end() && macros->is_boolean() && macros->get<bool>();

            // One reading of the clock serves the day, the block check and the rows, so a report
            // around midnight cannot fall into two days.
            const QDateTime now = clock_();
            const std::string day = UtcDay(now);
            // The totals are read and the report is added in one transaction, so that two reports
            // cannot both earn the same remainder below the cap.
            Json answer = database_.Transaction([&] {
                // An aggregate without GROUP BY gives one row even when nothing matches, so
                // today[0] exists; COALESCE turns the missing sum into 0.
                const auto today = database_.Run(
                    "SELECT COUNT(*), COALESCE(SUM(crystals), 0) FROM ad_reports WHERE user = ? AND day = ?",
                    {caller.User, day});
                const std::int64_t count = std::stoll(today[0][0]);
                const std::int64_t earnedToday = std::stoll(today[0][1]);
                // The cap is converted to the integer unit of the stored crystals, so the
                // comparisons and sums below are exact.
                const std::int64_t cap = ToMicro(rules_.DailyCrystalLimit);
                const bool blocked = !database_
                                          .Run("SELECT 1 FROM click_blocks WHERE user = ? AND until > ?",
                                               {caller.User, now.toSecsSinceEpoch()})
                                          .empty();
                // The report that reaches a cap earns what is left below it; those after it earn nothing.
                std::int64_t earned = 0;
                // With a cap of 5000 units and 4900 earned today, a report worth 300 earns 100.
                if (!blocked && count < rules_.DailyAdLimit && earnedToday < cap)
                    earned = std::min(ToMicro(revenue * rules_.CrystalsPerUsd), cap - earnedToday);
                // The count includes this report: with a limit of 20 and 19 earlier reports, this
                // one may still earn, but the answer is false. A click block does not enter here;
                // isAdBlocked tells of it.
                const bool canEarnMore = count + 1 < rules_.DailyAdLimit && earnedToday + earned < cap;

                // A report that earns nothing is stored as well. It counts towards the daily limit
                // and as an impression in the click ratio.
                database_.Run(
                    "INSERT INTO ad_reports (user, at, day, ad_type, crystals, is_macros) VALUES (?, ?, ?, ?, ?, ?)",
                    {caller.User, now.toSecsSinceEpoch(), day, type, earned, std::int64_t{isMacros}});
                Credit(caller.User, earned);
                const auto referrer =
                    Number(database_.Run("SELECT referrer FROM reward_users WHERE id = ?", {caller.User}));
                // Registration stores 0 for a player without a referrer.
                if (referrer != 0 && earned > 0) {
                    // The share is paid on top of what the caller earned, and the cast drops
                    // fractions: 15 units at a share of 0.1 give 1. It goes to referral_earnings,
                    // not ad_reports, so it uses up none of the referrer's own daily cap.
                    const auto share = static_cast<std::int64_t>(static_cast<double>(earned) * rules_.ReferrerShare);
                    database_.Run(
                        "INSERT INTO referral_earnings (referrer, referral, at, day, crystals) VALUES (?, ?, ?, ?, ?)",
                        {referrer, caller.User, now.toSecsSinceEpoch(), day, share});
                    Credit(referrer, share);
                }
                // Must follow the insert, so that this report is among the impressions.
                const Json clicks = ClickStatus(caller.User, now.toSecsSinceEpoch());
                return Json{{"userBalanceCrystals", Crystals(Balance(caller.User))},
                            {"crystalRevenue", Crystals(earned)},
                            {"canEarnMore", canEarnMore},
                            {"maxDailyAdViews", rules_.DailyAdLimit},
                            {"maxDailyCrystalRevenue", rules_.DailyCrystalLimit},
                            {"showWarning", clicks["showWarning"]},
                            {"isAdBlocked", clicks["isBlocked"]},
                            {"showCaptcha",
                             !database_.Run("SELECT 1 FROM captcha_flags WHERE user = ?", {caller.User}).empty()},
                            {"blockAdUntil", clicks["blockAdUntil"]},
                            {"currentClickRatio", clicks["currentClickRatio"]},
                            {"warningThresholdRatio", rules_.ClickWarningRatio},
                            {"blockThresholdRatio", rules_.ClickBlockRatio},
                            {"adType", type}};
            });
            Reply(response, answer);
        }));

    server.Post("/api/AdClick", Authorized([this](const Caller& caller, const auto& request, auto& response) {
                    const Json body = ParseObject(request);
                    const std::string type = StringField(body, "adType");
                    // The type is checked but not stored: clicks on both kinds of ad add to one
                    // count per day.
                    if (type != "I" && type != "R") RefuseInput("ad_type_invalid");
                    const auto count = body.find("clickCount");
                    // The type test comes before the comparisons, so they only ever see an
                    // integer. One request may report 1 to 1000 clicks.
                    if (count == body.end() || !count->is_number_integer() || *count < 1 || *count > 1000)
                        RefuseInput("click_count_invalid");
                    const qint64 now = Now();
                    Reply(response, database_.Transaction([&] {
                        const std::string day = UtcDay(QDateTime::fromSecsSinceEpoch(now, Qt::UTC));
                        // Adds to the day's row: a report of 3 clicks and then one of 2 leave 5.
                        database_.Run(
                            "INSERT INTO ad_clicks VALUES (?, ?, ?) ON CONFLICT (user, day) DO UPDATE SET clicks = "
                            "clicks + excluded.clicks",
                            {caller.User, day, count->get<std::int64_t>()});
                        Json status = ClickStatus(caller.User, now);
                        // A user who is already blocked is skipped, so clicks during a block do
                        // not push its end further away.
                        if (!status["isBlocked"].get<bool>() &&
                            status["currentClickRatio"].get<double>() >= rules_.ClickBlockRatio) {
                            database_.Run("REPLACE INTO click_blocks VALUES (?, ?)",
                                          {caller.User, now + rules_.ClickBlockHours * 3600LL});
                            // Read again so that the answer shows the new block and its end, and
                            // no longer the warning.
                            status = ClickStatus(caller.User, now);
                        }
                        return status;
                    }));
                }));

    server.Get("/api/AdClick/status", Authorized([this](const Caller& caller, const auto&, auto& response) {
                   Reply(response, ClickStatus(caller.User, Now()));
               }));

    server.Get(R"(/api/games/([\w.-]{1,64})/captcha-status)",
               Authorized([this](const Caller& caller, const auto& request, auto& response) {
                   // Only the configured game is known here. The flag itself belongs to the user,
                   // not to a game.
                   if (request.matches[1].str() != rules_.GameName) throw Refusal{404, {{"error", "game_not_found"}}};
                   Reply(response,
                         {{"showCaptcha",
                           !database_.Run("SELECT 1 FROM captcha_flags WHERE user = ?", {caller.User}).empty()}});
               }));

    // The icons are read once; a game's eTag is a hash of its name, package and icon.
    struct GameEntry {
        RewardRules::Game Game;
        QByteArray Icon;
        // The first 16 hex digits of the SHA-256, which is 64 bits.
        std::string ETag;
    };
    std::vector<GameEntry> games;
    for (const auto& game : rules_.Games) {
        QFile file(engine::ContentPath(QString::fromStdString(game.Icon)));
        // An unreadable icon throws while the routes are being added, not during a request.
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("Cannot read the icon " + game.Icon);
        const QByteArray icon = file.readAll();
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // The newlines keep the fields apart; without them "ab" with "c" would hash like "a" with
        // "bc".
        hash.addData(QByteArray::fromStdString(game.Name + '\n' + game.BundleId + '\n'));
        hash.addData(icon);
        games.push_back({game, icon, hash.result().toHex().left(16).toStdString()});
    }
    // The handler holds its own copy of `games`, because the local vector ends with this function.
    server.Post(
        "/api/games/sync", Authorized([games](const Caller&, const auto& request, auto& response) {
            const Json known = ParseArray(request);
            if (known.size() > 256) RefuseInput("invalid_request", "Too many games");
            Json answer = Json::array();
            for (const auto& entry : games) {
                std::string sent;
                // If a code is sent twice, the last eTag counts. A game that the client does not
                // list leaves `sent` empty, which matches no eTag, so it is sent in full. Codes
                // that are not in `games` are passed over.
                for (const auto& item : known) {
                    if (!item.is_object()) RefuseInput("invalid_request", "A game is not an object");
                    if (StringField(item, "code") == entry.Game.Code) sent = StringField(item, "eTag");
                }
                const bool updated = sent != entry.ETag;
                // For an unchanged game the name, package and icon are null, which spares sending
                // the image again.
                answer.push_back({{"code", entry.Game.Code},
                                  {"eTag", entry.ETag},
                                  {"isUpdated", updated},
                                  {"name", updated ? Json(entry.Game.Name) : Json(nullptr)},
                                  {"bundleId", updated ? Json(entry.Game.BundleId) : Json(nullptr)},
                                  {"imageBytes", updated ? Json(entry.Icon.toBase64().toStdString()) : Json(nullptr)}});
            }
            Reply(response, answer);
        }));
}

}  // namespace zovu::sandbox
