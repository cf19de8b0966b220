/*
 * Runs the reward services against a sandbox backend instead of scripted answers, to show that
 * requests, records and stored state fit together. The sandbox provides the platform services
 * first; Register then creates an account, and the providers are called through Call, which waits
 * for their callbacks. The tests follow a player from registration through a restart to ad
 * earnings, read an answer from each provider with its record type, and let the production server
 * fail. Results are compared with the shared balance and, for earnings, with what the server
 * itself reports.
 */
#include "client/ads/AdRevenueTracker.h"
#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/reward/backend/GamesCacheProvider.h"
#include "client/reward/backend/GoogleTokenManager.h"
#include "client/reward/backend/PromocodeProvider.h"
#include "client/reward/backend/Providers.h"
#include "client/reward/backend/ServerProvider.h"
#include "client/reward/backend/TokenManager.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/storage/Json.h"
#include "platform/services/Analytics.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/services/TestSandbox.h"

namespace zovu::client::reward {
namespace {

using namespace engine;

/// The game's reward services against a real sandbox, as the content sets them up.
class RewardSandboxTest : public ApplicationTest {
protected:
    // Has to happen before a test creates AdsRewardServices, and again after each restart.
    RewardSandboxTest() { sandbox_.ProvideServices(); }

    template <class T>
    T Await(Task<T> task) {
        while (!task.IsDone()) Step();
        return task.Result();
    }

    // Turns a callback into a return value by letting time pass until it has come. If it doesn't
    // come in time, the test is marked as failed and an empty result is returned, so the caller
    // can still go on.
    RequestResult Call(std::function<void(RequestCallback)> start) {
        std::optional<RequestResult> result;
        start([&](const RequestResult& r) { result = r; });
        EXPECT_TRUE(AdvanceUntil([&] { return result.has_value(); }));
        return result.value_or(RequestResult{});
    }

    /// Registers `account` with the backend, as the registration window does, on a device that knows the account.
    void Register(const QString& account, const QString& nickname) {
        sandbox_.RememberAccount(account, "Account");
        App().Provide<AdsRewardServices>();
        Step(3);
        GoogleTokenManager google("100000000001-zovu.sandbox.invalid");
        const QString idToken = Await(google.GetIdTokenSilentlyAsync(true));
        // Registration needs the id token, so an empty one ends the helper. A failed ASSERT leaves
        // only this function; the calling test continues.
        ASSERT_FALSE(idToken.isEmpty());
        ASSERT_TRUE(Await(AuthManager::Instance()->RegisterGoogleAsync(idToken, nickname, {})));
    }

    /// Every line that the run logged.
    std::string AllLog() const {
        std::string text;
        // The lines are grouped by level and not by time, so the text is fit for searching but not
        // for checking order.
        for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
            for (const std::string& line : log_.Lines(level)) text += line + "\n";
        }
        return text;
    }

    services::TestSandbox sandbox_;
};

TEST_F(RewardSandboxTest, ARegisteredPlayerIsSignedInSilentlyAndEarnsFromEachReport) {
    Register("alex", "alex_k");
    EXPECT_TRUE(AuthManager::HasLoggedInBefore());
    // Ends the run in which the player registered. What follows must work from what was kept, with
    // no call to log in.
    RestartApplication();
    sandbox_.ProvideServices();

    AdsRewardServices& services = App().Provide<AdsRewardServices>();
    ASSERT_TRUE(AdvanceUntil([] { return AuthManager::Instance()->IsAuthenticated(); }));
    // The session comes before the balance, so each needs its own wait. The balance is read
    // through its optional below and must be present by then.
    ASSERT_TRUE(AdvanceUntil([&] { return services.Balance().ServerBalance().has_value(); }));
    EXPECT_EQ(services.Balance().ServerBalance(), 0.f);

    AdRevenueTracker& tracker = *AdRevenueTracker::Instance();
    int rewarded = 0;
    QObject::connect(&tracker, &AdRevenueTracker::OnAdRewarded, &tracker, [&] { ++rewarded; });
    const auto report = [&](const char* type) {
        AdRevenueTracker::AdRevenuePayload payload;
        // At 500 crystals a dollar a report of 0.02 USD earns 10, so the two that count bring 20.
        payload.Revenue = 0.02f;
        payload.Currency = "USD";
        payload.AdNetwork = "Local";
        payload.AdType = type;
        tracker.SendRevenuePayload(payload);
    };
    report("Interstitial");
    // Sent while the report is still under way, so the click has to wait for the answer.
    tracker.SendClick({"I", 1});
    ASSERT_TRUE(AdvanceUntil([&] { return rewarded == 1; }));
    report("Rewarded");
    report("Banner");  // never reported
    // Waits for the second reward only; that the banner earned nothing shows in the totals below.
    ASSERT_TRUE(AdvanceUntil([&] { return rewarded == 2; }));
    Advance(2);  // the clicks leave after the answer

    const float balance = *services.Balance().ServerBalance();
    EXPECT_NEAR(balance, 20, 0.01);
    // The balance is hidden: the crystals wait in the pool for the roulette.
    EXPECT_NEAR(services.Balance().WinnableCrystals(), 20, 0.01);
    // The server's 20 less the 20 in the pool.
    EXPECT_EQ(services.Balance().CurrentBalance(), 0.f);

    const auto history = FromJson<AdHistory>(
        Call([](RequestCallback done) { HistoryAdsProvider::Instance()->RequestUserAdsHistory(done); }).Response);
    // Two and not three: the server never heard of the banner.
    EXPECT_EQ(history.totalAdsCount, 2);
    EXPECT_NEAR(history.totalCrystalsCount, balance, 0.01);
    // Asks the server once more, so that the balance kept on the client is compared with the
    // booked one and not with itself.
    const auto server = FromJson<BalanceResponse>(
        Call([](RequestCallback done) { UserProvider::Instance()->RequestUserBalance(done); }).Response);
    EXPECT_NEAR(server.crystals, balance, 0.01);
    ASSERT_EQ(server.rates.size(), 3u);
    EXPECT_EQ(server.rates[0].currencyCode, "USD");

    // Nothing secret or personal reaches the log.
    const std::string log = AllLog();
    const QString deviceHash = Await(services::Analytics::Instance().RequestDeviceIdHash());
    // An empty text is found in any string at position 0, so without a hash the next check would
    // fail for the wrong reason.
    ASSERT_FALSE(deviceHash.isEmpty());
    EXPECT_EQ(log.find(deviceHash.toStdString()), std::string::npos);
    // The sign stands for e-mail addresses. The two names after it are fields of the login request
    // and its answer, and they would turn up if a whole body were logged.
    EXPECT_EQ(log.find("@"), std::string::npos);
    EXPECT_EQ(log.find("GoogleIdToken"), std::string::npos);
    EXPECT_EQ(log.find("\"token\""), std::string::npos);
}

TEST_F(RewardSandboxTest, EachProviderGetsAnAnswerThatItsRecordsRead) {
    Register("mira", "mira_r");
    // Marks a refused request as a failure together with the server's message, and hands back the
    // body for the caller to read.
    const auto ok = [&](std::function<void(RequestCallback)> start) {
        const RequestResult result = Call(std::move(start));
        EXPECT_TRUE(result.Succeeded()) << result.Message().toStdString();
        return result.Response;
    };
    const auto weekly = FromJson<LeaderboardData>(
        ok([](RequestCallback done) { LeaderboardsProvider::Instance()->RequestWeeklyLeaderboard(done); }));
    EXPECT_FALSE(weekly.startDate.isEmpty());
    // The value isn't used here or in the similar calls below; the point is that the answer can be
    // read into the record.
    FromJson<LeaderboardData>(
        ok([](RequestCallback done) { LeaderboardsProvider::Instance()->RequestAllTimeLeaderboard(done); }));
    FromJson<LeaderboardData>(
        ok([](RequestCallback done) { LeaderboardsProvider::Instance()->RequestReferralsBattleLeaderboard(done); }));
    FromJson<LeaderboardRewardResponse>(
        ok([](RequestCallback done) { LeaderboardsProvider::Instance()->RequestUnviewedRewards(done); }));
    ok([](RequestCallback done) { LeaderboardsProvider::Instance()->MarkAllRewardsAsViewed(done); });
    const auto referral =
        FromJson<ReferralData>(ok([](RequestCallback done) { ReferralsProvider::Instance()->RequestReferrals(done); }));
    EXPECT_EQ(referral.referralCode.size(), 8);
    FromJson<AdHistory>(
        ok([](RequestCallback done) { HistoryAdsProvider::Instance()->RequestReferralsAdsHistory(done); }));
    const auto methods = FromJson<AvailableMethodsResponse>(
        ok([](RequestCallback done) { WithdrawalProvider::Instance()->RequestAvailableMethods(done); }));
    EXPECT_EQ(methods.methods.size(), 4u);
    const auto details = FromJson<WithdrawalMethodDetails>(
        ok([](RequestCallback done) { WithdrawalProvider::Instance()->RequestWithdrawalMethodDetails("card", done); }));
    // The refused withdrawal below asks for 1500, above this minimum, so the amount itself isn't
    // too small; the new player just doesn't have it.
    EXPECT_EQ(details.minCrystalAmount, 1000.f);
    FromJson<TransactionHistoryResponse>(
        ok([](RequestCallback done) { WithdrawalProvider::Instance()->RequestUserTransactions(done); }));

    // Too few crystals: the refusal comes back whole, keyed by field.
    const RequestResult refused = Call([](RequestCallback done) {
        WithdrawalProvider::Instance()->RequestWithdrawal("card", 1500, {{"cardNumber", "4242424242424242"}},
                                                          std::nullopt, done);
    });
    // The refusal is itself a JSON record, and Message() must carry it unshortened for the form to
    // show errors by field.
    const auto errors = FromJson<WithdrawalRequestResponse>(refused.Message());
    EXPECT_FALSE(errors.Success);
    EXPECT_FALSE(errors.Errors.empty());

    // A promo code pays once, and its new balance reaches the shared balance.
    const PromocodeResult first = Await(PromocodeProvider::Instance()->TryRedeemPromocode("welcome"));
    EXPECT_EQ(first.Error, PromocodeError::None);
    EXPECT_EQ(first.Amount, 50.f);
    // The player started with 0, so the 50 of the code are the whole balance.
    EXPECT_EQ(AdsRewardServices::Instance().Balance().ServerBalance(), 50.f);
    // The same code in capitals counts as used, so case makes no difference.
    EXPECT_EQ(Await(PromocodeProvider::Instance()->TryRedeemPromocode("WELCOME")).Error,
              PromocodeError::PromoCodeInvalid);

    // The games: all four listed, each icon once.
    ASSERT_TRUE(Await(GamesCacheProvider::Synchronize()));
    EXPECT_EQ(GamesCacheProvider::GetAllCachedGames().size(), 4u);
    // Leaves out the game whose code is given: 4 - 1 = 3.
    EXPECT_EQ(GamesCacheProvider::OtherGames("M").size(), 3u);
    EXPECT_FALSE(GamesCacheProvider::LoadGameTexture("BD").isNull());
    // A second run sends the tags that are now known and must neither double nor lose an entry.
    ASSERT_TRUE(Await(GamesCacheProvider::Synchronize()));
    EXPECT_EQ(GamesCacheProvider::GetAllCachedGames().size(), 4u);
}

TEST_F(RewardSandboxTest, AProductionThatRefusesGivesWayToTheBackupUnderItsOwnName) {
    sandbox_.RememberAccount("sam", "Account");
    // Only the production address is replaced, so the backup stays the one that the content names.
    RewardBackendSettings settings = RewardBackendSettings::Load();
    settings.ProductionServerUrl = "https://127.0.0.1:1";  // nothing listens there
    App().Provide<AdsRewardServices>(settings);
    Step(3);
    // One call is enough: it succeeds although production can't be reached, so the change of
    // server happens inside it. Checking a nickname needs no registered player.
    const RequestResult result =
        Call([](RequestCallback done) { RegisterProvider::Instance()->ValidateNickname("free_name", done); });
    EXPECT_TRUE(result.Succeeded()) << result.Message().toStdString();
    EXPECT_TRUE(ServerProvider::Instance()->IsUsingBackupServer());
    // From now on the provider gives the backup's address as its own.
    EXPECT_EQ(ServerProvider::Instance()->ServerUrl(), "https://localhost:8443");
}

}  // namespace
}  // namespace zovu::client::reward
