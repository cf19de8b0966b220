#include "platform/sandbox/reward/RewardBackend.h"

namespace zovu::sandbox {

namespace {

/// The most crystals that one call may add, so that sums stay far from overflow.
constexpr double kMaxCrystals = 1e9;

double CrystalsField(const Json& body) {
    const double crystals = NumberField(body, "crystals", "crystals_invalid");
    if (!(crystals >= 0 && crystals <= kMaxCrystals)) RefuseInput("crystals_invalid", "crystals lie in 0 to 1e9");
    return crystals;
}

}  // namespace

void RewardBackend::AddTestRoutes(httplib::Server& server) {
    // A player of the rankings who never signed in: any nickname, since a ranking shows whatever the backend holds.
    // Its crystals are one ad report of now, which counts for every board of the current periods.
    server.Post(
        "/test/reward/players", Guarded([this](const httplib::Request& request, httplib::Response& response) {
            const Json body = ParseObject(request);
            const std::string nickname = StringField(body, "nickname");
            const std::string referral = StringField(body, "referral");
            if (nickname.empty() || nickname.size() > 200) RefuseInput("nickname_invalid");
            const double crystals = CrystalsField(body);
            const Json player = database_.Transaction([&] {
                const auto referrer = referral.empty() ? std::nullopt : UserOfReferral(referral);
                if (!referral.empty() && !referrer) RefuseInput("referral_not_exists");
                const std::string code = NewReferralCode();
                database_.Run(
                    "INSERT INTO reward_users (account, nickname, nickname_key, referral_code, referrer, "
                    "registered_at) VALUES (?, ?, ?, ?, ?, ?)",
                    {"test-player:" + code, nickname, "test-player:" + code, code, referrer.value_or(0), Now()});
                const std::int64_t user = std::stoll(database_.Run("SELECT last_insert_rowid()")[0][0]);
                AddTestEarnings(user, crystals);
                return Json{{"userId", std::to_string(user)}, {"referralCode", code}};
            });
            Reply(response, player);
        }));

    // Crystals that an existing player earned now: one ad report, without a share for whoever invited them.
    server.Post("/test/reward/earnings", Guarded([this](const httplib::Request& request, httplib::Response& response) {
                    const Json body = ParseObject(request);
                    const std::string account = StringField(body, "account");
                    const double crystals = CrystalsField(body);
                    database_.Transaction([&] {
                        const auto rows = database_.Run("SELECT id FROM reward_users WHERE account = ?", {account});
                        if (rows.empty()) RefuseInput("user_not_found");
                        AddTestEarnings(std::stoll(rows[0][0]), crystals);
                    });
                    Reply(response, Json::object());
                }));
}

void RewardBackend::AddTestEarnings(std::int64_t user, double crystals) {
    const std::int64_t micro = ToMicro(crystals);
    if (micro == 0) return;
    const QDateTime now = clock_();
    database_.Run("INSERT INTO ad_reports (user, at, day, ad_type, crystals, is_macros) VALUES (?, ?, ?, ?, ?, 0)",
                  {user, now.toSecsSinceEpoch(), UtcDay(now), "Rewarded", micro});
    Credit(user, micro);
}

}  // namespace zovu::sandbox
