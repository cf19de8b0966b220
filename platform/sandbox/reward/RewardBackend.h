#pragma once

#include <atomic>
#include <functional>
#include <limits>
#include <mutex>

#include "platform/sandbox/Clock.h"
#include "platform/sandbox/Database.h"
#include "platform/sandbox/RouteSupport.h"
#include "platform/sandbox/reward/RewardRules.h"
#include "platform/sandbox/signin/Identity.h"

namespace zovu::sandbox {

/// The reward backend: players who signed in with the sandbox's sign-in earn crystals from the ads that they watch,
/// win them on leaderboards and with promo codes, and withdraw them. Crystals are kept as millionths in whole numbers,
/// so that sums never drift, and each change of a balance is one transaction with the record that explains it.
/// Prizes of ended periods and payouts that have waited long enough are settled by a job of the sandbox's own.
class RewardBackend {
public:
    RewardBackend(RewardRules rules, const Identity& identity, Database& database, Clock clock);

    void AddRoutes(httplib::Server& server);
    /// Routes by which a test adds players and what they earned, without their own sign-in. Never for play.
    void AddTestRoutes(httplib::Server& server);

    /// Settles what has come due by `now` on the sandbox's clock: the prizes of ended periods and the payouts that
    /// have waited long enough. Nearly free while nothing is due, and one caller settles at a time.
    void SettleDue(const QDateTime& now);

    /// Millionths of a crystal in one.
    static constexpr std::int64_t kMicro = 1'000'000;

private:
    struct Caller {
        std::int64_t User = 0;
        std::string Account;
        std::string Device;
    };
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    using CallerHandler = std::function<void(const Caller&, const httplib::Request&, httplib::Response&)>;

    /// Checks the client's version and device, and nothing of who it is.
    httplib::Server::Handler Open(Handler handler);
    /// Also needs a live session: 401 with nothing more otherwise.
    httplib::Server::Handler Authorized(CallerHandler handler);
    void CheckClient(const httplib::Request& request, const std::string& device) const;
    void CheckAccount(const std::string& account) const;
    /// Whether support has blocked that account or device.
    bool IsBlocked(const std::string& kind, const std::string& id) const;

    void AddAuthRoutes(httplib::Server& server);
    void AddAdRoutes(httplib::Server& server);
    void AddHistoryRoutes(httplib::Server& server);
    void AddLeaderboardRoutes(httplib::Server& server);
    void AddPromoRoutes(httplib::Server& server);
    void AddWithdrawalRoutes(httplib::Server& server);

    std::string StartSession(std::int64_t user);
    std::vector<std::string> NicknameErrors(const std::string& nickname) const;
    std::optional<std::int64_t> UserOfReferral(const std::string& code) const;
    std::string NewReferralCode() const;

    std::int64_t Balance(std::int64_t user) const;
    void Credit(std::int64_t user, std::int64_t micro);
    /// One ad report of now, credited; inside a transaction.
    void AddTestEarnings(std::int64_t user, double crystals);
    Json RatesJson() const;
    Json ClickStatus(std::int64_t user, qint64 now) const;

    /// Pays the prizes of every board's periods that have ended, once each; returns when the next one ends.
    qint64 SettleLeaderboards(const QDateTime& now);
    /// Moves payouts on from processing once their time has come, and refunds the refused ones; returns when the
    /// next waiting one comes due, or never.
    qint64 SettlePayouts(qint64 now);
    /// Brings the next settlement forward to `at` (seconds since the epoch) if it is later.
    void SettleBy(qint64 at);
    static void Lower(std::atomic<qint64>& time, qint64 at);

    qint64 Now() const { return clock_().toSecsSinceEpoch(); }

    RewardRules rules_;
    const Identity& identity_;
    Database& database_;
    Clock clock_;
    std::mutex settling_;
    /// Seconds since the epoch at which something next comes due; the first call after a start settles at once.
    std::atomic<qint64> nextSettlement_ = 0;
    /// The earliest due time of the payouts booked since the running settlement began.
    std::atomic<qint64> bookedSince_ = std::numeric_limits<qint64>::max();
};

/// Millionths of a crystal as the number that answers show.
inline double Crystals(std::int64_t micro) {
    return static_cast<double>(micro) / static_cast<double>(RewardBackend::kMicro);
}
std::int64_t ToMicro(double crystals);

}  // namespace zovu::sandbox
