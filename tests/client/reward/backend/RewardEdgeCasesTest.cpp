/*
 * Drives the reward services with scripted server answers through the edges of their rules:
 * balance and pool, login, promo codes, ad revenue and the games cache. The fixture starts the
 * services signed out; a test routes answers by path, signs in if it needs a session, makes its
 * calls and lets time pass. It then compares the signals raised, the stored preferences or files,
 * and the requests that the fake client recorded. That record also holds the requests of the
 * sign-in, so tests count from its end, remember its size or clear it first.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <random>

#include "client/ads/AdRevenueTracker.h"
#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/reward/backend/GamesCacheProvider.h"
#include "client/reward/backend/PromocodeProvider.h"
#include "client/reward/backend/Providers.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Time.h"
#include "tests/client/reward/backend/RewardFixture.h"

namespace zovu::client::reward {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class RewardEdgeCasesTest : public RewardFixture {
protected:
    // The services run from here on, but no session exists until a test calls SignIn.
    RewardEdgeCasesTest() { Start(); }

    // Both routes are needed, because a successful login goes on to fetch the balance. One balance
    // request is therefore already on record when this returns.
    void SignIn() {
        http_.Route("/api/auth/google-login", 200, R"({"token":"session"})");
        http_.Route("/api/user/balance", 200, R"({"crystals":0})");
        ASSERT_TRUE(Await(AuthManager::Instance()->AuthGoogleAsync("id-token")));
    }

    CrystalBalanceSO& Balance() { return services_->Balance(); }
};

// The shown balance is the server's less the pool: 100 with 30 in the pool shows 70. A pool equal
// to the balance is still winnable and shows 0, but a pool of 30 over a balance of 20 counts as 0
// winnable. An unknown server balance stays unknown and isn't shown as 0.
TEST_F(RewardEdgeCasesTest, TheShownBalanceAndThePoolFollowTheServerBalance) {
    struct Case {
        std::optional<float> Server;
        std::optional<float> Pool;
        std::optional<float> Shown;
        float Winnable;
    };
    // The balance is hidden by the settings.
    const std::vector<Case> cases = {
        {50, std::nullopt, 50, 0},           {100, 30, 70, 30}, {20, 30, 0, 0}, {30, 30, 0, 30},
        {std::nullopt, 30, std::nullopt, 0},
    };
    // Preferences last from one case to the next, so the case without a pool has to stay first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Server.value_or(-1));
        // Only the first case has no pool stored.
        if (c.Pool) PrefsManager::SetFloat(CrystalBalanceSO::kWinnableKey, *c.Pool);
        Balance().SetCurrentBalance(c.Server);
        EXPECT_EQ(Balance().CurrentBalance(), c.Shown);
        EXPECT_EQ(Balance().WinnableCrystals(), c.Winnable);
    }
}

TEST_F(RewardEdgeCasesTest, GainsAndSpendingKeepThePoolWithinTheBalance) {
    std::vector<std::optional<float>> shown;
    QObject::connect(&Balance(), &CrystalBalanceSO::OnBalanceChanged, &Balance(),
                     [&](std::optional<float> value) { shown.push_back(value); });
    PrefsManager::SetFloat(CrystalBalanceSO::kWinnableKey, 30);
    Balance().SetCurrentBalance(20);
    Balance().GainWinnableCrystals(5);  // a pool above the balance restarts from the gain
    EXPECT_EQ(Balance().WinnableCrystals(), 5.f);
    // Spending 9 from a pool of 5 stops at 0 and doesn't go negative.
    Balance().SpendWinnableCrystals(9);
    EXPECT_EQ(Balance().WinnableCrystals(), 0.f);
    // Crystals from ads alone: the pool equals the balance after every ad, and stays winnable.
    Balance().SetCurrentBalance(10);
    // The pool becomes 0 + 10, exactly the balance, which still counts as within it.
    Balance().GainWinnableCrystals(10);
    EXPECT_EQ(Balance().WinnableCrystals(), 10.f);
    Balance().SetCurrentBalance(std::nullopt);
    Balance().GainWinnableCrystals(4);  // no balance known: the pool is lost
    // Reads the preference itself, since WinnableCrystals gives 0 for an unknown balance even
    // while a pool is stored.
    EXPECT_EQ(PrefsManager::GetFloat(CrystalBalanceSO::kWinnableKey), 0.f);
    // Listeners get an unknown balance as an empty value, which they must tell apart from 0.
    EXPECT_EQ(shown.back(), std::nullopt);
}

TEST_F(RewardEdgeCasesTest, APoolOfAdsAloneStaysAllOfTheBalanceWhateverTheRevenues) {
    // The server books millionths exactly and answers with their sum and each ad's share, which arrive as floats.
    // Days of forty ads at revenues from 0.001 to 0.05 USD (500 crystals a dollar), then an ad past the cap that earns
    // nothing, then a payout of 5 crystals: the pool must stay the whole balance until the payout shows its prize.
    std::mt19937 random(29);
    // Limits in millionths of a crystal: 0.001 USD times 500 is 0.5 crystals, or 500'000, and 0.05
    // USD gives 25 crystals, or 25'000'000. The fixed seed above repeats the same days in each
    // run.
    std::uniform_int_distribution<std::int64_t> earnings(500'000, 25'000'000);
    int badDays = 0;
    const PrefsManager::SaveBatch batch;  // the pool saves at each change; one write for all the days
    for (int day = 0; day < 50; ++day) {
        // The pool outlives a day in the preferences, so it's cleared along with the server's sum.
        PrefsManager::SetFloat(CrystalBalanceSO::kWinnableKey, 0);
        std::int64_t micro = 0;
        bool bad = false;
        const auto answer = [&](std::int64_t earned) {
            // The sum stays an integer, so the server's side gathers no rounding error. The pool
            // adds up floats, and that is where a drift could grow: near 1000 crystals, the most a
            // day can bring, neighbouring floats lie about 0.00006 apart.
            micro += earned;
            // The new balance goes in before the gain. The other way round, the pool would be
            // ahead of the balance, and a pool above the balance is thrown away.
            Balance().SetCurrentBalance(static_cast<float>(static_cast<double>(micro) / 1e6));
            Balance().GainWinnableCrystals(static_cast<float>(static_cast<double>(earned) / 1e6));
            // Shown balance and pool are checked after each ad, so a gap that closes again later
            // in the day still marks the day as bad.
            bad = bad || *Balance().CurrentBalance() >= 0.005f ||
                  std::abs(Balance().WinnableCrystals() - *Balance().ServerBalance()) >= 0.005f;
        };
        for (int ad = 0; ad < 40; ++ad) answer(earnings(random));
        answer(0);
        // With 400 on the server and in the pool, the payout leaves a pool of 395 and shows 5.
        // Forty ads bring at least 20 crystals, so the pool can always cover it.
        Balance().SpendWinnableCrystals(5);
        bad = bad || std::abs(*Balance().CurrentBalance() - 5) >= 0.005f;
        badDays += bad;
    }
    EXPECT_EQ(badDays, 0);
}

TEST_F(RewardEdgeCasesTest, LoginAndRegistrationAnswers) {
    // One list for all three signals, so that their order is checked as well as their number.
    std::vector<QString> events;
    AuthManager& auth = *AuthManager::Instance();
    QObject::connect(&auth, &AuthManager::OnAuthSuccess, &auth, [&](const QString& t) { events.push_back("ok:" + t); });
    QObject::connect(&auth, &AuthManager::OnAuthError, &auth,
                     [&](const QString& m) { events.push_back("error:" + m); });
    QObject::connect(&auth, &AuthManager::OnUpdateRecommended, &auth,
                     [&](const QString& m) { events.push_back("update:" + m); });
    http_.Route("/api/user/balance", 200, R"({"crystals":1})");

    // A 200 answer with an empty token counts as a failed login and must not mark the player as
    // logged in before.
    http_.Route("/api/auth/google-login", 200, R"({"token":""})");
    EXPECT_FALSE(Await(auth.AuthGoogleAsync("id")));
    EXPECT_FALSE(AuthManager::HasLoggedInBefore());
    // The JSON breaks off after the comma. The text after "Parse error: " depends on the parser,
    // so only the beginning is compared below.
    http_.Route("/api/auth/google-login", 200, R"({"token":"s",)");
    EXPECT_FALSE(Await(auth.AuthGoogleAsync("id")));
    http_.Route("/api/auth/google-login", 404, R"({"error":"user_not_registered"})");
    EXPECT_FALSE(Await(auth.AuthGoogleAsync("id")));
    // The 404 route is still in place, yet the message differs from the one before: an empty id
    // token fails without regard to the server's answer.
    EXPECT_FALSE(Await(auth.AuthGoogleAsync("")));
    // Registration succeeds without a token in the answer. It raises the success signal with an
    // empty text and marks the player as logged in before, but gives no session, so a login has to
    // follow.
    http_.Route("/api/auth/register", 200, R"({})");
    EXPECT_TRUE(Await(auth.RegisterGoogleAsync("id", "nick", "")));
    EXPECT_FALSE(auth.IsAuthenticated());
    EXPECT_TRUE(AuthManager::HasLoggedInBefore());
    // The advice to update doesn't stop the login: success is raised first, then the
    // recommendation with the server's message.
    http_.Route("/api/auth/google-login", 200, R"({"token":"s2","update_recommended":true,"message":"New"})");
    EXPECT_TRUE(Await(auth.AuthGoogleAsync("id")));

    // Four errors, two successes and one recommendation. A wrong count has to end the test here,
    // because the lines below index the list.
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0], "error:Server returned empty token");
    EXPECT_TRUE(events[1].startsWith("error:Parse error: "));
    EXPECT_EQ(events[2], "error:user_not_registered");
    EXPECT_EQ(events[3], "error:Google token is missing");
    EXPECT_EQ(events[4], "ok:");
    EXPECT_EQ(events[5], "ok:s2");
    EXPECT_EQ(events[6], "update:New");
}

TEST_F(RewardEdgeCasesTest, TheLoginBodyCarriesAnEmptyDeviceIdUntilTheHashIsKnown) {
    analytics_.DeviceIdHash.clear();
    // Starts a second run of the application with fakes of its own. From here the test reaches the
    // client through Instance() and not through http_, which was bound in the first run.
    RestartApplication();
    services::FakeHttpClient::Provide();
    services::FakeSignIn::Provide();
    // Cleared before the reward services are created, so no request of theirs can find a hash.
    services::FakeAnalytics::Provide().DeviceIdHash.clear();
    App().Provide<AdsRewardServices>(Settings());
    Step(3);
    services::FakeHttpClient::Instance().Route("/api/auth/google-login", 200, R"({"token":"s"})");
    Await(AuthManager::Instance()->AuthGoogleAsync("id"));
    const auto& requests = services::FakeHttpClient::Instance().Requests;
    // The field is sent with an empty text and not left out.
    EXPECT_EQ(requests.at(0).Body, R"({"GoogleIdToken":"id","DeviceId":""})");
    EXPECT_EQ(requests.at(0).Headers.Get("Device-Id"), "");
}

TEST_F(RewardEdgeCasesTest, BalanceFetchesComeAtLeastTwoSecondsApart) {
    SignIn();
    const auto fetches = [&] {
        return std::ranges::count_if(http_.Requests, [](const auto& r) { return r.Url.endsWith("/api/user/balance"); });
    };
    // This one is the fetch made by the sign-in, and the two seconds count from it.
    EXPECT_EQ(fetches(), 1);
    // After 1.5 seconds the request is dropped, but its task still finishes, so callers can await
    // it in either case.
    Advance(1.5);
    Await(AuthManager::Instance()->RequestAndUpdateBalance());
    EXPECT_EQ(fetches(), 1);
    // Makes 2.5 seconds since the first fetch, so the next one may go out.
    Advance(1);
    // Kept without awaiting it, so that the second call meets a fetch that is still under way.
    Task<> first = AuthManager::Instance()->RequestAndUpdateBalance();
    Await(AuthManager::Instance()->RequestAndUpdateBalance());  // in flight: skipped
    Await(std::move(first));
    EXPECT_EQ(fetches(), 2);
}

TEST_F(RewardEdgeCasesTest, PromoCodes) {
    PromocodeProvider& promo = *PromocodeProvider::Instance();
    int hidden = 0, macros = 0, redeemed = 0;
    QObject::connect(&promo, &PromocodeProvider::OnHiddenPromoInput, &promo, [&] { ++hidden; });
    QObject::connect(&promo, &PromocodeProvider::OnMacrosPromoInput, &promo, [&] { ++macros; });
    QObject::connect(&promo, &PromocodeProvider::OnPromocodeRedeemed, &promo, [&] { ++redeemed; });

    http_.Route("/api/promocode/redeem", 400, R"({"error":"promo_code_invalid"})");
    // Without a session even this code goes to the server like any other and gets its refusal.
    EXPECT_EQ(Await(promo.TryRedeemPromocode("KESTUN")).Error, PromocodeError::PromoCodeInvalid);  // signed out
    EXPECT_EQ(http_.Requests.back().Body, R"({"Code":"KESTUN"})");
    SignIn();
    // Once signed in, both codes below are answered without a request, so the count must stay as
    // it is here. "947" is the hidden code in the fixture's settings.
    const std::size_t sent = http_.Requests.size();
    EXPECT_EQ(Await(promo.TryRedeemPromocode("KESTUN")).Error, PromocodeError::None);
    EXPECT_EQ(Await(promo.TryRedeemPromocode("947")).Error, PromocodeError::None);
    EXPECT_EQ(http_.Requests.size(), sent);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(macros, 1);

    struct Case {
        int Status;
        QByteArray Body;
        PromocodeError Error;
    };
    // The error is taken from the "error" field alone: a known code inside "message" still ends as
    // InternalServerError. So do a body that isn't JSON, a 200 that says success is false, and
    // status 0.
    const std::vector<Case> cases = {
        {200, R"({"success":false,"amount":5})", PromocodeError::InternalServerError},
        {200, "<html>", PromocodeError::InternalServerError},
        {400, R"({"error":"promo_code_invalid"})", PromocodeError::PromoCodeInvalid},
        {400, R"({"error":"x","message":"promo_code_invalid, try again"})", PromocodeError::InternalServerError},
        {429, R"({"error":"max_attempts_exceeded"})", PromocodeError::MaxAttemptsExceeded},
        {0, "", PromocodeError::InternalServerError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Body.toStdString());
        // Replaces the route of the round before. The handler refers to c, which holds because the
        // request is answered within the same round.
        http_.Route("/api/promocode/redeem", [&](const HttpRequest&) { return Answer(c.Status, c.Body); });
        const PromocodeResult result = Await(promo.TryRedeemPromocode("code"));
        EXPECT_EQ(result.Error, c.Error);
        // The first case names an amount of 5, but a failed redemption must report 0.
        EXPECT_EQ(result.Amount, 0.f);
    }
    // Neither the refused codes nor the two that were handled without the server count as
    // redeemed.
    EXPECT_EQ(redeemed, 0);
}

TEST_F(RewardEdgeCasesTest, RequestBodiesAndPaths) {
    SignIn();
    http_.Route("/api/", 200, "{}");
    WithdrawalProvider::Instance()->RequestWithdrawal("card", 1500, {{"cardNumber", "1"}}, std::nullopt, {});
    GamesProvider::Instance()->RequestGamesSync({{"BD", "e1"}, {"PH", std::nullopt}}, {});
    LeaderboardsProvider::Instance()->RequestWeeklyLeaderboard({});
    Advance(1);
    // Counted from the end, since the sign-in has put its own requests in front. The three calls
    // are recorded in the order in which they were made.
    const auto& r = http_.Requests;
    // The bodies are compared as exact text: the field order matters, the amount is written as
    // 1500.0, and missing values appear as null.
    EXPECT_EQ(r[r.size() - 3].Body.toStdString(),
              R"({"methodId":"card","crystalAmount":1500.0,"fields":{"cardNumber":"1"},"outputCurrency":null})");
    EXPECT_EQ(r[r.size() - 2].Body.toStdString(), R"([{"code":"BD","eTag":"e1"},{"code":"PH","eTag":null}])");
    EXPECT_EQ(r.back().Url, "https://production.test/api/Leaderboard/weekly?limit=20");
}

TEST_F(RewardEdgeCasesTest, RevenueAnswersSetTheLimitsAndClicksLeaveOnlyAfterOne) {
    SignIn();
    AdRevenueTracker& tracker = *AdRevenueTracker::Instance();
    std::vector<QString> events;
    QObject::connect(&tracker, &AdRevenueTracker::OnCanEarnMoreChanged, &tracker,
                     [&](bool can) { events.push_back(can ? "can" : "cannot"); });
    QObject::connect(&tracker, &AdRevenueTracker::OnAdsLimited, &tracker, [&] { events.push_back("limited"); });
    QObject::connect(&tracker, &AdRevenueTracker::OnAdRewarded, &tracker,
                     [&](services::AdFormat f) { events.push_back(f == services::AdFormat::Rewarded ? "R" : "I"); });
    QObject::connect(&tracker, &AdRevenueTracker::OnClickWarning, &tracker, [&] { events.push_back("warning"); });
    QObject::connect(&tracker, &AdRevenueTracker::OnClickBlocked, &tracker,
                     [&](std::optional<QDateTime> until) { events.push_back(until ? "blocked" : "blocked-midnight"); });
    QByteArray answer;
    // The handler refers to `answer`, so each report can change the body without a new route.
    http_.Route("/api/AdRevenue", [&](const HttpRequest&) { return Answer(200, answer); });
    http_.Route("/api/AdClick", 200, "{}");
    const auto report = [&](QByteArray body) {
        answer = std::move(body);
        AdRevenueTracker::AdRevenuePayload payload;
        payload.AdType = "Interstitial";
        tracker.SendRevenuePayload(payload);
        // Long enough for the answer to be handled, but short enough that the buffered clicks are
        // still waiting.
        Advance(0.2);
    };
    // Clicks of one type are added up, and each type gets a request of its own: three of "I" and
    // one of "R" leave as two requests.
    for (int i = 0; i < 3; ++i) tracker.SendClick({"I", 1});
    tracker.SendClick({"R", 1});
    report(R"({"userBalanceCrystals":10,"crystalRevenue":10,"adType":"Interstitial"})");
    // The answer says nothing about earning more, and that reads as allowed.
    EXPECT_TRUE(tracker.CanEarnMore());
    EXPECT_TRUE(tracker.ShowCaptcha());
    // Drops the sign-in and the revenue report, so that only the clicks are counted below.
    http_.Requests.clear();
    Advance(1);
    ASSERT_EQ(http_.Requests.size(), 2u);
    EXPECT_EQ(http_.Requests[0].Body, R"({"adType":"I","clickCount":3})");
    EXPECT_EQ(http_.Requests[1].Body, R"({"adType":"R","clickCount":1})");

    report(R"({"userBalanceCrystals":20,"canEarnMore":false,"showWarning":true,"isAdBlocked":true})");
    report(R"({"userBalanceCrystals":20,"canEarnMore":false,"showWarning":true,"adType":"Other"})");
    // The first report gives "I". The second turns earning off, hence "cannot" and "limited";
    // having no ad type it counts as rewarded, and its block comes without an end time and in
    // place of the warning. The third repeats "limited" but not "cannot", as nothing changed; its
    // unknown type counts as rewarded too, and now the warning shows.
    EXPECT_THAT(events, ElementsAre("I", "cannot", "limited", "R", "blocked-midnight", "limited", "R", "warning"));
    // The last answer didn't mention a block, so the one set before it stays.
    EXPECT_TRUE(tracker.IsClickBlocked());
    EXPECT_EQ(services_->Balance().ServerBalance(), 20.f);

    // A failed answer loses the buffered clicks.
    tracker.SendClick({"R", 1});
    report("{\"userBalanceCrystals\":");
    http_.Requests.clear();
    // Twice the time in which the clicks left before, so an empty record means that they're gone
    // and not just late.
    Advance(2);
    EXPECT_TRUE(http_.Requests.empty());
}

TEST_F(RewardEdgeCasesTest, AHostileGamesCacheNeverLeavesItsFolder) {
    QByteArray png;
    QBuffer buffer(&png);
    // A real picture, so that a texture loaded from the cache can be decoded.
    QImage(4, 4, QImage::Format_ARGB32).save(&buffer, "PNG");
    const QString icon = QString::fromLatin1(png.toBase64());
    const auto game = [&](QString code, QString eTag, bool updated, QString image = {}) {
        return GameSyncResponse{code, eTag, updated, code + " name", "games." + code, image.isEmpty() ? icon : image};
    };
    GamesCacheProvider::SaveOrUpdateGame(game("A", "1", true));
    GamesCacheProvider::SaveOrUpdateGame(game("B", "1", true));
    GamesCacheProvider::SaveOrUpdateGame(game("../escape", "1", true));
    GamesCacheProvider::SaveOrUpdateGame(game("..", "1", true));
    GamesCacheProvider::SaveOrUpdateGame(game("A", "2", true));  // moves to the end
    // Joined to the image folder as it stands, the code "../escape" would name this file, one
    // level up.
    EXPECT_FALSE(QFile::exists(App().DataPath("escape.png")));
    EXPECT_FALSE(QFile::exists(App().DataPath("games_images/../escape.png")));
    std::vector<QString> codes;
    for (const auto& entry : GamesCacheProvider::GetAllCachedGames()) codes.push_back(entry.code);
    EXPECT_THAT(codes, ElementsAre("B", "../escape", "..", "A"));
    // The entry stays in the list under its code, but no picture is found for it.
    EXPECT_TRUE(GamesCacheProvider::LoadGameTexture("../escape").isNull());

    // The server keeps B unchanged and drops the rest but A.
    SignIn();
    // B is marked as unchanged, so its stored name and picture must last. The keys of A are in
    // capitals, which the reader has to accept.
    http_.Route(
        "/api/games/sync", 200,
        QByteArray(
            R"([{"code":"B","eTag":"1","isUpdated":false},{"CODE":"A","ETAG":"3","ISUPDATED":true,"name":"New A"}])"));
    ASSERT_TRUE(Await(GamesCacheProvider::Synchronize()));
    const auto games = GamesCacheProvider::GetAllCachedGames();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].name, "B name");
    EXPECT_FALSE(GamesCacheProvider::LoadGameTexture("B").isNull());
    EXPECT_EQ(games[1].name, "New A");
    EXPECT_FALSE(GamesCacheProvider::LoadGameTexture("A").isNull());  // no bytes: the older image stays
    // What the answer leaves out is written as null, not as an empty text.
    EXPECT_EQ(games[1].bundleId, std::nullopt);
    QFile written(App().DataPath("games_cache.json"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The entry closes right after bundleId, so the picture isn't kept in the list.
    EXPECT_THAT(written.readAll().toStdString(),
                HasSubstr(R"({"code":"A","eTag":"3","name":"New A","bundleId":null})"));

    // Wrong answers leave the cache alone; an unreadable cache is set aside and reads as empty.
    for (const QByteArray& body : {QByteArray("<html>"), QByteArray(R"([{"code":["A"]}])"), QByteArray(R"({"a":1})")}) {
        // The three bodies fail in different ways: not JSON at all, a field of the wrong type, and
        // an object where a list belongs.
        http_.Route("/api/games/sync", 200, body);
        EXPECT_FALSE(Await(GamesCacheProvider::Synchronize()));
        EXPECT_EQ(GamesCacheProvider::GetAllCachedGames().size(), 2u);
    }
    QFile file(App().DataPath("games_cache.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Valid JSON of the wrong shape. Opening the file for writing has emptied it, so this is all
    // it holds.
    file.write(R"({"not":"a list"})");
    file.close();
    // This read is what moves the bad file away, so the check for the renamed file has to come
    // after it.
    EXPECT_TRUE(GamesCacheProvider::GetSyncRequests().empty());
    EXPECT_TRUE(QFile::exists(App().DataPath("games_cache.json.unreadable")));
}

}  // namespace
}  // namespace zovu::client::reward
