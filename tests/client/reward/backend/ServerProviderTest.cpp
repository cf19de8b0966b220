/*
 * Checks the requests that the server provider sends and the result it makes of each answer, with
 * a scripted HTTP client in place of the network. A test routes a path or host to an answer, makes
 * a call, lets the time advance and then reads the recorded requests, the result, the log or the
 * blocking signal. A later route for the same path takes over from the earlier one, which is how a
 * test changes the server's mind halfway. The recorded requests include those of the sign-in, so a
 * test that counts them after signing in has to clear them first.
 */
#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/reward/backend/Providers.h"
#include "client/reward/backend/TokenManager.h"
#include "tests/client/reward/backend/RewardFixture.h"

namespace zovu::client::reward {
namespace {

using namespace engine;
using testing::ElementsAre;

class ServerProviderTest : public RewardFixture {
protected:
    // Start() runs in the constructor, so it is done before the body of each test and before
    // SignIn.
    ServerProviderTest() { Start(); }

    /// Signs in with a scripted login.
    void SignIn(const QByteArray& token = "session-1") {
        // The token is pasted into the JSON unescaped, so it must hold no quote or backslash.
        http_.Route("/api/auth/google-login", 200, R"({"token":")" + token + R"("})");
        http_.Route("/api/user/balance", 200, R"({"crystals":12.5})");
        // A failed ASSERT leaves only this helper; the calling test would carry on without a
        // session.
        ASSERT_TRUE(Await(AuthManager::Instance()->AuthGoogleAsync("id-token")));
        Advance(3);  // past the balance guard
    }
};

// The sign-in comes first so that a token exists: the empty Authorization of the first call then
// proves that the flag held it back, not that there was none to send.
TEST_F(ServerProviderTest, SendsTheFixedHeadersAndTheTokenOnlyWhenAsked) {
    SignIn();
    // Drops the sign-in's own requests, so that indexes 0 and 1 below are the two calls of this
    // test.
    http_.Requests.clear();
    http_.Route("/api/", 200, "{}");
    Call("GET", "/api/user/balance", {}, false);
    Call("POST", "/api/Leaderboard/rewards/mark-all-viewed", {}, true);

    ASSERT_EQ(http_.Requests.size(), 2u);
    const HttpRequest& open = http_.Requests[0];
    EXPECT_EQ(open.Url, "https://production.test/api/user/balance");
    EXPECT_EQ(open.Headers.Get("Authorization"), "");
    EXPECT_EQ(open.Headers.Get("Device-Id"), "device-hash");
    EXPECT_EQ(open.Headers.Get("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(open.Headers.Get("Client-Version"), "1.0.0");
    EXPECT_EQ(open.Headers.Get("Game-Name"), "M");
    EXPECT_TRUE(open.Headers.Get("User-Agent").startsWith("M (platform: "));
    // A POST without a body still carries the JSON content type.
    const HttpRequest& marked = http_.Requests[1];
    EXPECT_EQ(marked.Method, "POST");
    EXPECT_EQ(marked.Body, "");
    EXPECT_EQ(marked.Headers.Get("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(marked.Headers.Get("Authorization"), "Bearer session-1");
}

// A success hands the body over as it came, even when it is broken JSON. For a failure the status
// alone picks the error code, while the message comes from the body: a usable text field if there
// is one, otherwise the whole body, and a fixed sentence when the body is empty.
TEST_F(ServerProviderTest, EveryAnswerEndsInOneResultWithTheMappedErrorAndMessage) {
    struct Case {
        int Status;
        QByteArray Body;
        RequestState State;
        ErrorType Code;
        QString Message;
    };
    const QByteArray html = "<html><body><h1>502 Bad Gateway</h1></body></html>";
    // For example, 400 with an empty message and the details "too many" gives InvalidData and "too
    // many", as the empty field is passed over. With 7 as the error and a list as the message no
    // field is a string, so the raw body becomes the message.
    const std::vector<Case> cases = {
        {200, "", RequestState::Success, {}, ""},
        {200, "{\"crystals\": \"many\"", RequestState::Success, {}, ""},
        {402, "", RequestState::Failed, ErrorType::Unknown, "No response from server"},
        {500, "", RequestState::Failed, ErrorType::InternalServerError, "No response from server"},
        {502, html, RequestState::Failed, ErrorType::Unknown, QString::fromUtf8(html)},
        {400, R"({"error":"amount_invalid","message":"","details":"too many"})", RequestState::Failed,
         ErrorType::InvalidData, "too many"},
        {404, R"({"error":"method_not_found"})", RequestState::Failed, ErrorType::NotFound, "method_not_found"},
        {400, R"({"error":7,"message":["x"]})", RequestState::Failed, ErrorType::InvalidData,
         R"({"error":7,"message":["x"]})"},
        {400, R"({"error":"cut)", RequestState::Failed, ErrorType::InvalidData, R"({"error":"cut)"},
        {400, R"({"Success":false,"Errors":{"amount":["amount_too_low"]}})", RequestState::Failed,
         ErrorType::InvalidData, R"({"Success":false,"Errors":{"amount":["amount_too_low"]}})"},
        {0, "", RequestState::Failed, ErrorType::Unknown, "No response from server"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Body.toStdString());
        // The handler and the callback refer to variables of this round, so the call has to finish
        // within it; Advance(1) below sees to that.
        http_.Route("/api/withdrawal/", [&](const HttpRequest&) { return Answer(c.Status, c.Body); });
        int callbacks = 0;
        RequestResult result;
        ServerProvider::Instance()->Get(
            "/api/withdrawal/methods/card/details",
            [&](const RequestResult& r) {
                ++callbacks;
                result = r;
            },
            false);
        Advance(1);
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(result.State, c.State);
        if (c.State == RequestState::Success) {
            EXPECT_EQ(result.Response, QString::fromUtf8(c.Body));
            EXPECT_FALSE(result.Error);
        } else {
            // An ASSERT, because the next two lines dereference the error.
            ASSERT_TRUE(result.Error);
            EXPECT_EQ(result.Error->Code, c.Code);
            EXPECT_EQ(result.Error->Message, c.Message);
        }
    }
}

// The signal and the callback append to the same list, so the list itself shows which came first.
TEST_F(ServerProviderTest, ABlockingCodeIsRaisedBeforeTheCallback) {
    std::vector<QString> order;
    QObject::connect(ServerProvider::Instance(), &ServerProvider::OnBlockingError, ServerProvider::Instance(),
                     [&](const QString& code, const QString& message) { order.push_back(code + "/" + message); });
    http_.Route("/api/user/balance", 403, R"({"error":"session_denied","message":"T"})");
    ServerProvider::Instance()->Get(
        "/api/user/balance", [&](const RequestResult& r) { order.push_back(r.Message()); }, false);
    Advance(1);
    EXPECT_THAT(order, ElementsAre("session_denied/T", "T"));
}

// Refusals that belong to the normal course of signing in or typing a nickname are kept out of the
// error log. They are still logged, only not as errors, which the Contains check confirms.
TEST_F(ServerProviderTest, AnAccountWithoutAPlayerAndARefusalOfWhatThePlayerTypedAreNoErrors) {
    log_.Clear();
    http_.Route("/api/auth/google-login", 404, R"({"error":"user_not_registered"})");
    http_.Route("/api/user/balance", 404, R"({"error":"user_not_found"})");
    EXPECT_FALSE(Await(AuthManager::Instance()->AuthGoogleAsync("id-token")));
    http_.Route("/api/auth/validate-nickname", 400, R"({"errors":{"Nickname":["nickname_taken"]}})");
    RegisterProvider::Instance()->ValidateNickname("taken", {});
    Advance(1);
    // The text after << is evaluated only when the check fails, that is, when the list has a first
    // entry.
    EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().front();
    EXPECT_TRUE(log_.Contains("user_not_registered"));

    // The route above still answers 404 with user_not_found. On a plain balance call this counts
    // as an error, and it is logged once.
    ServerProvider::Instance()->Get("/api/user/balance", {}, false);
    Advance(1);
    EXPECT_EQ(log_.Errors().size(), 1u) << "other refusals stay errors";
}

TEST_F(ServerProviderTest, AnUnreachableProductionSendsThisAndEveryLaterCallToTheBackup) {
    // NeverSent stands for a request that did not leave the device, so repeating it elsewhere
    // cannot book anything twice.
    http_.Route("https://production.test", [](const HttpRequest&) { return HttpResponse{.NeverSent = true}; });
    http_.Route("https://backup.test", 200, "{}");
    EXPECT_TRUE(Call("GET", "/api/user/balance", {}, false).Succeeded());
    EXPECT_TRUE(Call("GET", "/api/user/balance", {}, false).Succeeded());
    std::vector<QString> urls;
    for (const HttpRequest& request : http_.Requests) urls.push_back(request.Url);
    // Two calls make three requests: the first tries production and then the backup, the second
    // goes straight to the backup.
    EXPECT_THAT(urls, ElementsAre("https://production.test/api/user/balance", "https://backup.test/api/user/balance",
                                  "https://backup.test/api/user/balance"));
    EXPECT_TRUE(ServerProvider::Instance()->IsUsingBackupServer());

    // The backup unreachable too: one failure, no further resend.
    http_.Route("https://backup.test", [](const HttpRequest&) { return HttpResponse{.NeverSent = true}; });
    http_.Requests.clear();
    const RequestResult failed = Call("GET", "/api/user/balance", {}, false);
    EXPECT_EQ(failed.Error->Code, ErrorType::Unknown);
    EXPECT_EQ(http_.Requests.size(), 1u);
}

TEST_F(ServerProviderTest, AnAnswerThatMayHaveBeenCountedIsNeverSentAgain) {
    // A time-out, or a connection lost after sending, even in the middle of the answer: the server may have booked
    // the report already.
    for (const QByteArray& fragment : {QByteArray(), QByteArray(R"({"userBalanceCrystals":12)")}) {
        http_.Requests.clear();
        http_.Route("https://production.test",
                    [fragment](const HttpRequest&) { return HttpResponse{.Body = fragment, .Error = "Timed out"}; });
        // The backup would answer with success, so a wrong resend would show up as a missing error
        // and a second request.
        http_.Route("https://backup.test", 200, "{}");
        const RequestResult result = Call("POST", "/api/AdRevenue", "{}", false);
        EXPECT_EQ(result.Error->Code, ErrorType::Unknown);
        EXPECT_EQ(result.Error->Message, "No response from server") << fragment.toStdString();
        EXPECT_EQ(http_.Requests.size(), 1u);
        EXPECT_FALSE(ServerProvider::Instance()->IsUsingBackupServer());
    }
}

TEST_F(ServerProviderTest, An401RenewsTheSessionOnceAndSendsTheCallAgain) {
    // Gives the sign-in double a current account, which the silent renewal needs.
    signIn_.Current = signIn_.Choice;
    SignIn("old-session");
    int balanceCalls = 0;
    // The answer depends on the token, so the call can succeed only if it is sent again with the
    // renewed one.
    http_.Route("/api/user/balance", [&](const HttpRequest& request) {
        ++balanceCalls;
        return request.Headers.Get("Authorization") == "Bearer new-session"
                   ? Answer(200, R"({"crystals":3})")
                   : Answer(401, R"({"error":"user_blocked"})");
    });
    // Routed after the first sign-in, so that only the renewal receives the new token.
    http_.Route("/api/auth/google-login", 200, R"({"token":"new-session"})");
    int blocking = 0;
    QObject::connect(ServerProvider::Instance(), &ServerProvider::OnBlockingError, ServerProvider::Instance(),
                     [&] { ++blocking; });

    const RequestResult result = Call("GET", "/api/user/balance");
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(blocking, 0);  // the 401 is not read
    // 3 instead of the 12.5 from the sign-in shows that an answer to the new token reached the
    // balance.
    EXPECT_EQ(services_->Balance().ServerBalance(), 3.f);

    // A second 401 after the renewal is an ordinary failure, and its body is read.
    http_.Route("/api/user/balance", 401, R"({"error":"user_blocked","message":"no"})");
    const RequestResult again = Call("GET", "/api/user/balance");
    EXPECT_EQ(again.Error->Code, ErrorType::InvalidToken);
    EXPECT_EQ(again.Error->Message, "no");
    // The first call and its repeat both get this 401, yet the count is 1, because the body of the
    // first is not read.
    EXPECT_EQ(blocking, 1);
}

TEST_F(ServerProviderTest, TheRenewalFailsAtOnceWithoutAnEarlierSignIn) {
    http_.Route("/api/user/balance", 401);
    const RequestResult result = Call("GET", "/api/user/balance");
    EXPECT_EQ(result.Error->Code, ErrorType::InvalidToken);
    EXPECT_EQ(result.Error->Message, "Authentication failed. Silent authentication could not refresh your session.");
    // The renewal is silent: a background call must not put a sign-in dialog in front of the
    // player.
    EXPECT_EQ(signIn_.InteractiveAttempts, 0);
    // The one request is the balance call itself; neither a login nor a repeat follows it.
    EXPECT_EQ(http_.Requests.size(), 1u);
}

TEST_F(ServerProviderTest, TheTestServerStandsForBoth) {
    RewardBackendSettings settings = Settings();
    settings.UseTestServer = true;
    // Declared before the provider, so that it is destroyed after it.
    TokenManager tokens(nullptr);
    const ServerProvider other(settings, tokens, nullptr);
    EXPECT_EQ(other.ServerUrl(), "https://test.test");
}

}  // namespace
}  // namespace zovu::client::reward
