/*
 * Serves the route that redeems a promo code. In a single transaction it counts the player's
 * recent failures, looks the typed code up in the rules, checks its expiry and earlier
 * redemptions, then books the redemption and credits the crystals. A refusal leaves that
 * transaction as a value and is thrown only after it has ended, so the failure booked inside
 * doesn't hang on an exception.
 */
#include <QDateTime>

#include "platform/sandbox/reward/RewardBackend.h"

namespace zovu::sandbox {

void RewardBackend::AddPromoRoutes(httplib::Server& server) {
    server.Post(
        "/api/promocode/redeem", Authorized([this](const Caller& caller, const auto& request, auto& response) {
            const std::string typed = StringField(ParseObject(request), "Code");
            const QDateTime now = clock_();
            // A failure counts while it is younger than the window: with 60 minutes, one booked
            // exactly 3600 seconds ago no longer does.
            const qint64 windowStart = now.toSecsSinceEpoch() - rules_.PromoFailureWindowMinutes * 60LL;
            // A refusal is booked in the same transaction as the check, so two tries at once count twice.
            std::optional<Json> refusal;
            const Json answer = database_.Transaction([&]() -> Json {
                const auto failures = database_.Run("SELECT COUNT(*) FROM promo_failures WHERE user = ? AND at > ?",
                                                    {caller.User, windowStart});
                // With PromoMaxFailures at 5, five recent failures refuse the sixth try before its
                // code is looked at, even a right one. This refusal books no failure, so trying on
                // doesn't lengthen the wait.
                if (std::stoll(failures[0][0]) >= rules_.PromoMaxFailures) {
                    refusal = Json{{"error", "max_attempts_exceeded"}};
                    return nullptr;
                }
                // Lower case is both what is compared and what promo_redemptions stores, so GIFT
                // and gift are one redemption.
                const QString key = QString::fromStdString(typed).toLower();
                const auto promo = std::ranges::find_if(rules_.PromoCodes, [&](const auto& code) {
                    return QString::fromStdString(code.Code).toLower() == key;
                });
                const bool usable = [&] {
                    if (key.isEmpty() || promo == rules_.PromoCodes.end()) return false;
                    if (!promo->ExpiresAt.empty() &&
                        QDateTime::fromString(QString::fromStdString(promo->ExpiresAt), Qt::ISODate) <= now)
                        return false;
                    const std::string code = key.toStdString();
                    if (!database_
                             .Run("SELECT 1 FROM promo_redemptions WHERE user = ? AND code = ?", {caller.User, code})
                             .empty())
                        return false;
                    // A MaxRedemptions of 0 sets no limit. Otherwise the redemptions of all
                    // players count together: with 3, the fourth is refused.
                    return promo->MaxRedemptions == 0 ||
                           std::stoll(database_.Run("SELECT COUNT(*) FROM promo_redemptions WHERE code = ?",
                                                    {code})[0][0]) < promo->MaxRedemptions;
                }();
                if (!usable) {
                    database_.Run("INSERT INTO promo_failures VALUES (?, ?)", {caller.User, now.toSecsSinceEpoch()});
                    refusal = Json{{"error", "promo_code_invalid"}};
                    return nullptr;
                }
                const std::int64_t crystals = ToMicro(promo->Crystals);
                // The key on (user, code) books a redemption once even if a second try got past the check above.
                if (database_.Change("INSERT OR IGNORE INTO promo_redemptions VALUES (?, ?, ?, ?)",
                                     {caller.User, key.toStdString(), now.toSecsSinceEpoch(), crystals}) != 1) {
                    refusal = Json{{"error", "promo_code_invalid"}};
                    return nullptr;
                }
                Credit(caller.User, crystals);
                return Json{{"success", true},
                            {"amount", Crystals(crystals)},
                            {"crystalsBalance", Crystals(Balance(caller.User))}};
            });
            if (refusal) throw Refusal{400, *refusal};
            Reply(response, answer);
        }));
}

}  // namespace zovu::sandbox
