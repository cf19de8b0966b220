/*
 * Checks the payment flow first on the payment component alone, then through the shop's cards,
 * currency and dialogs. Both fixtures script the endpoint: creation_ answers the request that
 * creates a payment, and routed handlers answer the status polls. A purchase goes from a token to
 * a creation request, which can be kept as an order while its outcome is unknown, and then to a
 * payment id that is polled until it succeeds or is cancelled. After a restart the fixture's own
 * members remain, but routes and connections must be made again.
 */
#include <QRegularExpression>
#include <QUrlQuery>

#include "client/ads/Ads.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/shell/save/PrefsManager.h"
#include "client/shop/payment/Yookassa.h"
#include "client/shop/payment/YookassaSettings.h"
#include "client/shop/purchase/ShopManagerBase.h"
#include "client/shop/roulette/PendingRoulettes.h"
#include "client/shop/screen/ShopItem.h"
#include "client/shop/screen/ShopManager.h"
#include "platform/engine/scene/content/Prefab.h"
#include "platform/engine/storage/Json.h"
#include "tests/client/shop/screen/ShopTest.h"
#include "tests/client/support/GameTest.h"
#include "tests/support/services/FakeDevice.h"
#include "tests/support/services/FakeHttpClient.h"
#include "tests/support/services/FakeStore.h"

namespace zovu::client {
namespace {

using namespace engine;
using services::FakeHttpClient;
using services::FakePaymentPlugin;
using services::FakeSystemShell;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Builds the endpoint's answer to a new payment. A url that ends in a slash gets the id appended,
// so the default with "pay-1" ends in "confirm/pay-1"; any other url, the empty one included, is
// used as given. Id and url go through ToJson and arrive with their quotes, while method and type
// are put between quotes as they are, so they must not need escaping. A single arg call fills all
// four places at once, so a percent sign in one value cannot be taken for the place of another.
QByteArray Created(const QString& id, const QString& method = "BANK_CARD", const QString& type = "redirect",
                   const QString& url = "https://127.0.0.1:8443/yookassa/confirm/") {
    return QString(R"({"status":"success","payment":{"id":%1,"status":"pending","payment_method":{"type":"%2"},)"
                   R"("confirmation":{"confirmation_url":%3,"type":"%4"}}})")
        .arg(ToJson(id), method, ToJson(url.endsWith('/') ? url + id : url), type)
        .toUtf8();
}

QByteArray Status(const char* status) {
    return QString(R"({"status":"success","paymentStatus":"%1"})").arg(status).toUtf8();
}

class YookassaTest : public ClientTest {
protected:
    // Default member initialisers have run before this body, so the handlers and listeners set up
    // here find creation_, statuses_ and grants_ ready.
    YookassaTest() { StartMenu(); }

    static FakeHttpClient& Http() { return FakeHttpClient::Instance(); }
    static FakePaymentPlugin& Plugin() { return FakePaymentPlugin::Instance(); }

    /// Also after a restart, which gives the application new fakes.
    void StartMenu() {
        // The handler reads creation_ when a request arrives, so a test can change the answer
        // between two purchases without routing again. A request other than POST gets a 500, which
        // would expose a status poll that ended up here.
        Http().Route("/yookassa/payment.php", [this](const HttpRequest& request) {
            return request.Method == "POST" ? creation_ : HttpResponse{.Status = 500};
        });
        // Registered after the route above, because status polls go to the same address and the
        // tests rely on the newest matching route to answer. Each payment has its own queue: with
        // {pending, succeeded} the first poll gets pending, the second succeeded, and from the
        // third on the empty queue answers pending.
        Http().Route("?paymentId=", [this](const HttpRequest& request) {
            // Decoded in full so that the key equals the id a test wrote: "card%2F1%20%26x" in the
            // address is looked up as "card/1 &x".
            const QString id = QUrlQuery(QUrl(request.Url)).queryItemValue("paymentId", QUrl::FullyDecoded);
            if (statuses_[id].empty()) return HttpResponse{.Status = 200, .Body = Status("pending")};
            HttpResponse next = statuses_[id].front();
            statuses_[id].erase(statuses_[id].begin());
            return next;
        });
        Yookassa& payments = Instantiate("menu/Payment").Require<Yookassa>();
        // The success is recorded whatever grants_ says, so successes_ lists the offers to grant.
        // Whether an offer was accepted goes back through the granted pointer and shows in the
        // stored list afterwards.
        QObject::connect(&payments, &Yookassa::OnPurchaseSuccess,
                         [this](const QString& paymentId, const QString& productId, bool* granted) {
                             successes_.push_back(paymentId + " " + productId);
                             // What the shop's grant would save: the entry must be gone from the same preferences by
                             // now.
                             entryLeftAtGrant_ =
                                 PrefsManager::GetString(Yookassa::kPendingPaymentsKey).contains(paymentId);
                             *granted = grants_;
                         });
        QObject::connect(&payments, &Yookassa::OnPurchaseError,
                         [this](const QString& message) { errors_.push_back(message); });
        Step();
    }

    // The three steps carry a purchase through the sheets and the creation request but end before
    // the first status poll, which follows about a second later. Tests that count polls depend on
    // this.
    void Buy(const QString& product = "gems_small", const QString& email = "buyer@example.com") {
        Yookassa::Instance()->Purchase(product, "Gems", "A handful of gems", "149.00", "RUB", email);
        Step(3);
    }

    /// The stored payments' ids; orders without an answer have none.
    std::vector<QString> StoredIds() const {
        std::vector<QString> ids;
        for (const PendingPayment& payment : Yookassa::Instance()->PendingPayments()) {
            if (!payment.paymentId.isEmpty()) ids.push_back(payment.paymentId);
        }
        return ids;
    }

    /// The stored orders that await an answer.
    std::vector<PendingPayment> StoredOrders() const {
        // A stored entry is either an order with an empty paymentId or a payment with an id, so
        // this list and StoredIds split the entries between them without overlap.
        std::vector<PendingPayment> orders = Yookassa::Instance()->PendingPayments();
        std::erase_if(orders, [](const PendingPayment& entry) { return !entry.paymentId.isEmpty(); });
        return orders;
    }

    // Counts since the last start of the application, because a restart brings a new client with
    // an empty request list.
    int StatusRequests() const {
        return static_cast<int>(std::ranges::count_if(
            Http().Requests, [](const HttpRequest& request) { return request.Url.contains("?paymentId="); }));
    }

    HttpResponse creation_{.Status = 200, .Body = Created("pay-1")};
    std::map<QString, std::vector<HttpResponse>> statuses_;
    std::vector<QString> successes_;
    std::vector<QString> errors_;
    // Starts as true so that the check for false can pass only after the listener has run and
    // found the entry gone.
    bool entryLeftAtGrant_ = true;
    /// Whether the listener, as the shop would, grants what was paid.
    bool grants_ = true;
};

TEST_F(YookassaTest, PaysThroughTheSheetsAndGrantsItsOwnProductOnce) {
    // The sheet's answer names another payment and a dearer product. The grant must still be
    // "pay-1 gems_small", taken from the endpoint's id and the product that was asked for, not
    // from what the sheet returns.
    Plugin().ConfirmationAnswer = R"({"status":true,"paymentId":"forged","bundle":{"id":"gems_huge","title":"Gems"}})";
    statuses_["pay-1"] = {{.Status = 200, .Body = Status("pending")}, {.Status = 200, .Body = Status("succeeded")}};
    Buy();

    const JsonReader tokenization = FromJson<JsonReader>(Plugin().Tokenizations.at(0));
    EXPECT_EQ(tokenization.Require("authData").Require("shopId").String(),
              YookassaSettings::Instance().ShopId.toStdString());
    EXPECT_EQ(
        tokenization.Require("bundle").Text(),
        R"({"id":"gems_small","title":"Gems","description":"A handful of gems","amountData":{"amount":"149.00","currencyCode":"RUB"}})");
    EXPECT_EQ(tokenization.Require("responseConfig").Text(),
              R"({"callbackObjectName":"Yookassa","callbackMethodName":"OnTokenizationCompleteEventHandler"})");
    EXPECT_EQ(tokenization.Require("options").Text(),
              R"({"paymentMethods":["SBERBANK","BANK_CARD","SBP"],"savePaymentMethod":"USER_SELECTS"})");

    const JsonReader payment = FromJson<JsonReader>(QString::fromUtf8(Http().Requests.at(0).Body));
    EXPECT_EQ(payment.Require("token").String(), "token");
    EXPECT_EQ(
        payment.Require("items").Text(),
        R"([{"description":"Gems","quantity":1,"amount":"149.00","vat_code":1,"payment_mode":"full_payment","payment_subject":"commodity","measure":"piece"}])");
    EXPECT_EQ(payment.Require("email").String(), "buyer@example.com");
    EXPECT_EQ(payment.Require("description").String(), "Gems");
    // The order id must have the lower-case form of a UUID, 8-4-4-4-12 hexadecimal digits; its
    // value differs between purchases, so the test matches the shape.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$")
                    .match(QString::fromStdString(payment.Require("orderId").String()))
                    .hasMatch());

    const JsonReader confirmation = FromJson<JsonReader>(Plugin().Confirmations.at(0));
    EXPECT_EQ(confirmation.Require("confirmationUrl").String(), "https://127.0.0.1:8443/yookassa/confirm/pay-1");
    EXPECT_EQ(confirmation.Require("paymentMethodType").String(), "BANK_CARD");
    EXPECT_EQ(confirmation.Require("paymentId").String(), "pay-1");
    EXPECT_THAT(StoredIds(), ElementsAre("pay-1"));

    ASSERT_TRUE(AdvanceUntil([&] { return !successes_.empty(); }));
    EXPECT_THAT(successes_, ElementsAre("pay-1 gems_small"));
    EXPECT_FALSE(entryLeftAtGrant_);
    EXPECT_THAT(StoredIds(), IsEmpty());
    // Thirty seconds would hold about ten polls at the usual three-second pace, so an unchanged
    // count shows that polling stops once the payment is settled.
    const int requests = StatusRequests();
    Advance(30);
    EXPECT_EQ(StatusRequests(), requests);
    EXPECT_THAT(successes_, testing::SizeIs(1));
    EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(YookassaTest, EachBadAnswerBeforeThePaymentExistsEndsWithOneErrorAndKeepsOnlyAnOrderOfUnknownOutcome) {
    struct Case {
        const char* name;
        QString token;
        HttpResponse creation;
        const char* error;
        bool keepsOrder;
    };
    // Read before the loop, which overwrites the plugin's answer with each case's token.
    const QString goodToken = Plugin().TokenizationAnswer;
    // An order is kept where a payment may exist although its id is unknown: a 500, a body that
    // cannot be parsed, and a success with an empty id. It is dropped where no token came, where
    // the request was not sent, and where the endpoint gave a readable answer that the game cannot
    // go on with. The cases without a token leave creation empty, since their purchase ends before
    // it is needed.
    const std::vector<Case> cases = {
        {"sheet closed",
         R"({"status":false,"error":{"errorCode":"CANCELED","errorMessage":"x"}})",
         {},
         "Failed to obtain token.",
         false},
        {"sheet garbled", "{", {}, "Failed to obtain token.", false},
        {"refused",
         goodToken,
         {.Status = 400, .Body = R"({"status":"error","message":"the e-mail is not valid"})"},
         "HTTP 400: the e-mail is not valid",
         false},
        {"no server", goodToken, {.Status = 0, .NeverSent = true}, "Connection refused", false},
        {"server fault", goodToken, {.Status = 500}, "HTTP 500", true},
        {"unreadable", goodToken, {.Status = 200, .Body = "<html>"}, "Failed to parse server response", true},
        {"server error", goodToken, {.Status = 200, .Body = R"({"status":"error"})"}, "Server error: error", false},
        {"waiting", goodToken, {.Status = 200, .Body = R"({"status":"waiting"})"}, "Server error: waiting", false},
        {"no id", goodToken, {.Status = 200, .Body = Created("")}, "Missing payment id in server response", true},
        {"no confirmation",
         goodToken,
         {.Status = 200, .Body = R"({"status":"success","payment":{"id":"p","status":"pending"}})"},
         "Missing confirmation data in server response",
         false},
        {"qr code",
         goodToken,
         {.Status = 200, .Body = Created("p", "SBP", "qr")},
         "Unsupported confirmation type: qr",
         false},
        {"no link",
         goodToken,
         {.Status = 200, .Body = Created("p", "SBP", "redirect", "")},
         "Unsupported confirmation type: redirect",
         false},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        errors_.clear();
        log_.Clear();
        // Empties the stored list, because an order kept by the previous case would be counted in
        // this one.
        PrefsManager::SetString(Yookassa::kPendingPaymentsKey, {});
        Plugin().TokenizationAnswer = bad.token;
        creation_ = bad.creation;
        Buy();
        Advance(5);
        EXPECT_THAT(errors_, ElementsAre(bad.error));
        EXPECT_THAT(StoredIds(), IsEmpty());
        EXPECT_EQ(StoredOrders().size(), bad.keepsOrder ? 1 : 0);
        // The component reports these failures through its error signal alone; writing them to the
        // log is left to the listener, as the shop tests further down expect.
        EXPECT_THAT(log_.Warnings(), IsEmpty());
        EXPECT_THAT(log_.Errors(), IsEmpty());
    }
    EXPECT_THAT(Plugin().Confirmations, IsEmpty());
    EXPECT_THAT(successes_, IsEmpty());
}

TEST_F(YookassaTest, APaymentCreatedInAStateThatAsksNothingOfTheBuyerIsPolledUntilItEnds) {
    // This answer has no confirmation part, which is an error for a payment in the pending state.
    // In the waiting_for_capture state it is accepted, and the payment goes straight to polling.
    creation_ = {.Status = 200,
                 .Body = R"({"status":"success","payment":{"id":"pay-7","status":"waiting_for_capture"}})"};
    statuses_["pay-7"] = {{.Status = 200, .Body = Status("pending")}, {.Status = 200, .Body = Status("succeeded")}};
    Buy();
    EXPECT_THAT(StoredIds(), ElementsAre("pay-7"));
    EXPECT_THAT(StoredOrders(), IsEmpty());
    // Five seconds cover two polls, at about one and four seconds, which take the pending and the
    // succeeded answer in turn.
    Advance(5);
    EXPECT_THAT(successes_, ElementsAre("pay-7 gems_small"));
    EXPECT_THAT(StoredIds(), IsEmpty());
    EXPECT_THAT(Plugin().Confirmations, IsEmpty());
}

TEST_F(YookassaTest, ALostAnswerToTheCreationAsksAgainForTheSameOrder) {
    const HttpResponse late{.Status = 0, .Error = "Operation timed out"};
    int creations = 0;
    // This newer route also takes over the status polls, which is why anything but a POST answers
    // succeeded here. The handler holds references to the locals above, so it must not be called
    // after the test has ended.
    Http().Route("/yookassa/payment.php", [&](const HttpRequest& request) {
        if (request.Method != "POST") return HttpResponse{.Status = 200, .Body = Status("succeeded")};
        // The counter is raised before it is compared: requests one and two time out, and the
        // third gets the payment.
        return ++creations < 3 ? late : HttpResponse{.Status = 200, .Body = Created("pay-1")};
    });
    Plugin().ConfirmationAnswer = R"({"status":true})";
    Buy();
    ASSERT_TRUE(AdvanceUntil([&] { return !successes_.empty(); }, 15));
    EXPECT_THAT(successes_, ElementsAre("pay-1 gems_small"));
    EXPECT_THAT(log_.Warnings(), ElementsAre(HasSubstr("No answer to the new payment (Operation timed out)"),
                                             HasSubstr("No answer to the new payment (Operation timed out)")));
    ASSERT_EQ(creations, 3);
    // All three bodies must be identical, order id and token included, so that the endpoint can
    // recognise a repeat as the same order and not charge for a second one.
    EXPECT_EQ(Http().Requests.at(0).Body, Http().Requests.at(1).Body);
    EXPECT_EQ(Http().Requests.at(0).Body, Http().Requests.at(2).Body);

    // An answer that never comes at all ends the purchase for now; its order stays, to be sent again.
    successes_.clear();
    log_.Clear();
    // The counter starts so low that it stays below 3 for every retry in this part, so no request
    // gets an answer.
    creations = -100;
    Buy();
    Advance(20);
    EXPECT_THAT(errors_, ElementsAre("Operation timed out"));
    // Five unanswered requests are logged, yet the buyer's side hears of a single error at the
    // end.
    EXPECT_THAT(log_.Warnings(), testing::SizeIs(5));
    EXPECT_THAT(successes_, IsEmpty());
    ASSERT_EQ(StoredOrders().size(), 1);
    EXPECT_EQ(StoredOrders().at(0).productId, "gems_small");
    // The order is stored as the exact body that was sent, which lets a later start repeat it byte
    // for byte.
    EXPECT_EQ(StoredOrders().at(0).order.toUtf8(), Http().Requests.back().Body);
}

TEST_F(YookassaTest, AnOrderWhoseAnswerNeverCameIsSentAgainAtTheNextStart) {
    struct Case {
        const char* name;
        HttpResponse answer;
        std::vector<QString> stored;
        std::size_t orders;
        std::vector<QString> granted;
    };
    const std::vector<Case> cases = {
        {"the payment made", {.Status = 200, .Body = Created("pay-7")}, {}, 0, {"pay-7 gems_small"}},
        {"refused", {.Status = 400, .Body = R"({"status":"error","message":"the token was used"})"}, {}, 0, {}},
        {"still no answer", {.Status = 503}, {}, 1, {}},
    };
    for (const Case& next : cases) {
        SCOPED_TRACE(next.name);
        PrefsManager::SetString(Yookassa::kPendingPaymentsKey, {});
        creation_ = {.Status = 0, .Error = "Operation timed out"};
        Buy();
        // Long enough for the retries to run out, so that what is left is an order without a
        // payment id.
        Advance(20);
        ASSERT_EQ(StoredOrders().size(), 1);
        const QByteArray sent = Http().Requests.back().Body;

        RestartApplication();
        successes_.clear();
        // The answers are set before StartMenu, because the stored order is sent as soon as the
        // new page runs. The handlers read them from the fixture, which outlives the restart.
        creation_ = next.answer;
        statuses_["pay-7"] = {{.Status = 200, .Body = Status("succeeded")}};
        StartMenu();
        Advance(3);
        // The request list is new after the restart, so its first entry is the order sent again
        // and not one from the purchase above.
        ASSERT_FALSE(Http().Requests.empty());
        EXPECT_EQ(Http().Requests.at(0).Body, sent) << "the same order, token and all";
        EXPECT_EQ(StoredOrders().size(), next.orders);
        EXPECT_EQ(StoredIds(), next.stored);
        EXPECT_EQ(successes_, next.granted);
        EXPECT_THAT(Plugin().Tokenizations, IsEmpty()) << "no sheet is shown again";
    }
}

TEST_F(YookassaTest, APollOutlastsFailingAndGarbledAnswersAndNeverGivesUp) {
    // The five answers are a lost connection, a server fault, text that is not JSON, an error
    // message and an unknown status. None of them says that the payment ended, so none may stop
    // the polling or reach the error signal.
    statuses_["pay-1"] = {{.Status = 0},
                          {.Status = 503},
                          {.Status = 200, .Body = "not json"},
                          {.Status = 200, .Body = R"({"status":"error","message":"unknown payment"})"},
                          {.Status = 200, .Body = Status("refunded")}};
    Buy();
    Advance(1.05);
    EXPECT_EQ(StatusRequests(), 1);
    Advance(3);
    EXPECT_EQ(StatusRequests(), 2);
    Advance(3);
    EXPECT_EQ(StatusRequests(), 3);
    // The polls fall at about 1, 4, 7, 10, 13 and 16 seconds. The waits so far add up to 16.25
    // seconds, hence six requests; the small extra keeps the sixth clear of the edge. The sixth
    // finds the queue empty and gets pending, so it adds no warning.
    Advance(3 * 3 + 0.2);
    EXPECT_EQ(StatusRequests(), 6);
    EXPECT_THAT(log_.Warnings(), ElementsAre(HasSubstr("pay-1 failed: Connection refused"),
                                             HasSubstr("pay-1 failed: HTTP 503"), HasSubstr("Unreadable status"),
                                             HasSubstr("unknown payment"), HasSubstr("unknown status \"refunded\"")));
    // Failed requests count no attempt; the answers that came do.
    EXPECT_EQ(Yookassa::Instance()->PendingPayments().at(0).attempts, 6 - 2);

    // Four attempts are counted by now, so 46 more polls at three seconds, about 138 seconds,
    // reach 50 within the limit. From the fiftieth attempt the pause grows to about two minutes:
    // nothing is sent in the next 119 seconds, and one request follows within two more.
    ASSERT_TRUE(AdvanceUntil([] { return Yookassa::Instance()->PendingPayments().at(0).attempts == 50; }, 200));
    const int before = StatusRequests();
    Advance(119);
    EXPECT_EQ(StatusRequests(), before);
    Advance(2);
    EXPECT_EQ(StatusRequests(), before + 1);
    EXPECT_THAT(successes_, IsEmpty());
    EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(YookassaTest, OpenPaymentsResumeAfterARestartFromTheirStoredAttempts) {
    PrefsManager::SetString(
        Yookassa::kPendingPaymentsKey,
        R"({"payments":[{"paymentId":"old-1","productId":"gems_small","attempts":49},{"paymentId":"old-2","productId":"no_ads","attempts":0}]})");
    // Saved explicitly, so that the new application reads this list from storage when it starts.
    PrefsManager::Save();
    RestartApplication();
    StartMenu();
    // Setting the answer after StartMenu is early enough, since the first poll comes about a
    // second after the start.
    statuses_["old-2"] = {{.Status = 200, .Body = Status("canceled")}};

    Advance(1.05);
    EXPECT_EQ(StatusRequests(), 2);
    EXPECT_THAT(errors_, ElementsAre("Payment not completed: canceled"));
    EXPECT_THAT(StoredIds(), ElementsAre("old-1"));
    EXPECT_EQ(Yookassa::Instance()->PendingPayments().at(0).attempts, 50);

    statuses_["old-1"] = {{.Status = 200, .Body = Status("succeeded")}};
    // The pending answer raised the stored count from 49 to 50, so the next poll is about two
    // minutes away. Had the count begun again at zero, the success would arrive after three
    // seconds and the check below would fail.
    Advance(119);
    EXPECT_THAT(successes_, IsEmpty());
    Advance(2);
    EXPECT_THAT(successes_, ElementsAre("old-1 gems_small"));
    EXPECT_THAT(StoredIds(), IsEmpty());
}

TEST_F(YookassaTest, ASucceededPaymentThatNothingGrantsStaysOpenUntilAStartGrantsIt) {
    statuses_["pay-1"] = {{.Status = 200, .Body = Status("succeeded")}};
    // With grants_ false the listener hears of the success but declines it. The entry must then
    // return to the stored list, or a paid product would be lost.
    grants_ = false;
    Buy();
    ASSERT_TRUE(AdvanceUntil([&] { return !successes_.empty(); }));
    EXPECT_THAT(StoredIds(), ElementsAre("pay-1"));
    EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr("Payment pay-1 of gems_small succeeded, and nothing granted it")));

    RestartApplication();
    grants_ = true;
    successes_.clear();
    StartMenu();
    // The first run used up the queued answer, so the resumed poll needs a new one; otherwise it
    // would get pending.
    statuses_["pay-1"] = {{.Status = 200, .Body = Status("succeeded")}};
    ASSERT_TRUE(AdvanceUntil([&] { return !successes_.empty(); }));
    EXPECT_THAT(successes_, ElementsAre("pay-1 gems_small"));
    EXPECT_THAT(StoredIds(), IsEmpty());
}

TEST_F(YookassaTest, AnUnreadableListIsSetAsideOnceAndNewPaymentsGoOn) {
    // The text breaks off in the middle of an entry, so it cannot be parsed. The component is
    // expected to copy it unchanged to a second key and to begin with an empty list.
    PrefsManager::SetString(Yookassa::kPendingPaymentsKey, R"({"payments":[{"paymentId":)");
    PrefsManager::Save();
    RestartApplication();
    StartMenu();
    EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr("The open payments cannot be read")));
    EXPECT_EQ(PrefsManager::GetString(QString(Yookassa::kPendingPaymentsKey) + ".unreadable"),
              R"({"payments":[{"paymentId":)");

    statuses_["pay-1"] = {{.Status = 200, .Body = Status("succeeded")}};
    Buy();
    ASSERT_TRUE(AdvanceUntil([&] { return !successes_.empty(); }));
    // Still one error after a whole purchase: the bad text is reported at the start and not again,
    // and the copy is not overwritten by the new payment's list.
    EXPECT_THAT(log_.Errors(), testing::SizeIs(1));
    EXPECT_EQ(PrefsManager::GetString(QString(Yookassa::kPendingPaymentsKey) + ".unreadable"),
              R"({"payments":[{"paymentId":)");
}

TEST_F(YookassaTest, ConfirmationsGoWhereTheMethodAndSettingsSay) {
    // Works on a copy and provides it to the application, so the changed option holds for this
    // application's settings object and not for a shared original.
    YookassaSettings settings = YookassaSettings::Instance();
    settings.OpenConfirmationInBrowser = true;
    App().Provide<YookassaSettings>(settings);

    // Each purchase takes another way. The external type is accepted without a link and opens
    // nothing, the SBP redirect goes to the browser because of the option above, and the bank card
    // still gets the plugin's sheet. The blank e-mail of the first purchase must be replaced by
    // the default one in the request.
    creation_ = {.Status = 200, .Body = Created("ext", "sberbank", "external", "")};
    Buy("gems_small", "   ");
    creation_ = {.Status = 200,
                 .Body = Created("fast", "SBP", "redirect", "https://127.0.0.1:8443/yookassa/confirm/fast?sbp")};
    Buy();
    creation_ = {.Status = 200, .Body = Created("card/1 &x", "BANK_CARD")};
    Buy("coins_small");

    EXPECT_EQ(FromJson<JsonReader>(QString::fromUtf8(Http().Requests.at(0).Body)).Require("email").String(),
              settings.DefaultEmail.toStdString());
    EXPECT_THAT(FakeSystemShell::Instance().OpenedUrls,
                ElementsAre("https://127.0.0.1:8443/yookassa/confirm/fast?sbp"));
    ASSERT_THAT(Plugin().Confirmations, testing::SizeIs(1));
    EXPECT_THAT(Plugin().Confirmations[0].toStdString(), HasSubstr("card/1 &x"));
    EXPECT_THAT(StoredIds(), ElementsAre("ext", "fast", "card/1 &x"));

    Advance(1.05);
    // The ending of the address is compared, so the id has to be percent-encoded. Left as it is,
    // the ampersand in "card/1 &x" would end the paymentId parameter early and the poll would ask
    // about "card/1 ".
    const auto polled = [&](const char* urlEnd) {
        return std::ranges::count_if(Http().Requests, [&](const HttpRequest& r) { return r.Url.endsWith(urlEnd); });
    };
    EXPECT_EQ(polled("?paymentId=ext"), 1);
    EXPECT_EQ(polled("?paymentId=fast"), 1);
    EXPECT_EQ(polled("?paymentId=card%2F1%20%26x"), 1);
}

TEST_F(YookassaTest, ACancelledConfirmationIsSettledByTheServersWord) {
    // The sheet reports a cancel with its own message, but the error expected below is the one
    // built from the endpoint's status. A closed sheet does not prove that no money was taken, so
    // the payment stays stored until the poll answers.
    Plugin().ConfirmationAnswer =
        R"({"status":false,"error":{"errorCode":"CANCELED","errorMessage":"Canceled by the buyer"}})";
    statuses_["pay-1"] = {{.Status = 200, .Body = Status("canceled")}};
    Buy();
    Advance(1.05);
    EXPECT_THAT(errors_, ElementsAre("Payment not completed: canceled"));
    EXPECT_THAT(successes_, IsEmpty());
    EXPECT_THAT(StoredIds(), IsEmpty());
}

/// The shop's rouble payments on a scripted endpoint: a failure is one line in the log, and nothing else.
class RoublePurchaseTest : public ShopTestBase {
protected:
    // The price and currency are set before Boot, so the shop starts with them, and so does the
    // route, which lets the first request find its answer. Status polls reach the same route and
    // get succeeded unless a test adds a newer route for them.
    RoublePurchaseTest() {
        services::FakeStore::Instance().Price = 149;
        services::FakeStore::Instance().Currency = "₽";
        FakeHttpClient::Instance().Route("/yookassa/payment.php", [this](const HttpRequest& request) {
            return request.Method == "POST" ? creation_ : HttpResponse{.Status = 200, .Body = Status("succeeded")};
        });
        Boot();
    }

    // Goes through the shop and its e-mail dialog, whose button can be used with the field left
    // empty. Three seconds then cover the creation request and the first status poll.
    void BuyGems() {
        ShopManager::Instance()->BuyProduct("gems_small");
        Step(2);
        Tap("purchaseButton");
        Advance(3);
    }

    static int Gems() { return CurrencyManager::Instance().LoadGems(); }

    // Default-constructed, so a test has to set it before a purchase gets as far as the endpoint.
    HttpResponse creation_;
};

TEST_F(RoublePurchaseTest, EachFailureIsOneLineInTheLogAndTheShopGoesOn) {
    struct Case {
        QString token;
        HttpResponse creation;
        const char* cause;
    };
    const QString goodToken = FakePaymentPlugin::Instance().TokenizationAnswer;
    const std::vector<Case> cases = {
        {"{", {}, "Failed to obtain token."},
        {goodToken,
         {.Status = 400, .Body = R"({"status":"error","message":"the e-mail is not valid"})"},
         "HTTP 400: the e-mail is not valid"},
        {goodToken, {.Status = 0, .NeverSent = true}, "Connection refused"},
        {goodToken, {.Status = 200, .Body = "<html>"}, "Failed to parse server response"},
        {goodToken, {.Status = 200, .Body = Created("p", "SBP", "qr")}, "Unsupported confirmation type: qr"},
    };
    // The stored list is not emptied between the cases, unlike in the component's test. The
    // unreadable answer leaves an order behind, and the cases after it show that gems can still be
    // bought while that order is open.
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.cause);
        log_.Clear();
        FakePaymentPlugin::Instance().TokenizationAnswer = bad.token;
        creation_ = bad.creation;
        BuyGems();
        EXPECT_THAT(log_.Warnings(), ElementsAre(HasSubstr(std::string("Purchase failed: ") + bad.cause)));
        EXPECT_THAT(log_.Errors(), IsEmpty());
        EXPECT_EQ(Gems(), 0);
        EXPECT_FALSE(IsShown("purchaseButton"));
        // Counts the entries that have a payment id. The order without an id that the unreadable
        // answer leaves is allowed, which is why the whole list is not required to be empty.
        EXPECT_EQ(std::ranges::count_if(Yookassa::Instance()->PendingPayments(),
                                        [](const PendingPayment& entry) { return !entry.paymentId.isEmpty(); }),
                  0);
    }

    FakePaymentPlugin::Instance().TokenizationAnswer = goodToken;
    FakePaymentPlugin::Instance().ConfirmationAnswer = R"({"status":true})";
    creation_ = {.Status = 200, .Body = Created("good")};
    BuyGems();
    ASSERT_TRUE(AdvanceUntil([] { return Gems() > 0; }, 10));
    // The gems are checked again after ten more seconds, so a second grant of the same payment
    // would show as more than 100.
    Advance(10);
    EXPECT_EQ(Gems(), 100);
    // What is left is the order whose answer could not be read, for the next start to send again.
    EXPECT_EQ(Yookassa::Instance()->PendingPayments().size(), 1);
}

TEST_F(RoublePurchaseTest, AChestIsNotSoldAgainWhileItsPaymentIsOpen) {
    FakePaymentPlugin::Instance().ConfirmationAnswer = R"({"status":true})";
    creation_ = {.Status = 200, .Body = Created("pay-1")};
    // Captured by reference, so changing the flag later in the test changes the answer to the next
    // poll.
    bool settled = false;
    FakeHttpClient::Instance().Route("?paymentId=", [&](const HttpRequest&) {
        return HttpResponse{.Status = 200, .Body = Status(settled ? "succeeded" : "pending")};
    });
    ShopManager& shop = *ShopManager::Instance();
    ShopItem& chest = *shop.Manager()->FindCard("chest_gold");
    shop.BuyProduct("chest_gold");
    Step(2);
    Tap("purchaseButton");
    Advance(3);
    EXPECT_TRUE(chest.IsPaymentOpen());
    EXPECT_FALSE(chest.IsInteractable());
    // A second attempt while the payment is pending must stop before the token sheet: the count of
    // tokenizations stays at one and the refusal goes to the log.
    shop.BuyProduct("chest_gold");
    Step(2);
    EXPECT_EQ(FakePaymentPlugin::Instance().Tokenizations.size(), 1);
    EXPECT_THAT(log_.Warnings(), Contains(HasSubstr("chest_gold cannot be bought now")));

    settled = true;
    ASSERT_TRUE(AdvanceUntil([&] { return !chest.IsPaymentOpen(); }, 10));
    EXPECT_TRUE(chest.IsInteractable());
    // One stored roulette shows that the refused attempt left nothing behind and that the settled
    // payment granted its chest a single time.
    EXPECT_EQ(roulette::PendingRoulettes::Read().size(), 1u) << "one chest, paid once";
}

TEST_F(RoublePurchaseTest, ACardSoldOnceWaitsOnlyForAPaymentWhoseOutcomeIsUnknown) {
    ShopManager& shop = *ShopManager::Instance();
    ShopItem& card = *shop.Manager()->FindCard("no_ads");
    const auto buy = [&] {
        shop.BuyProduct("no_ads");
        Step(2);
        Tap("purchaseButton");
        Advance(3);
    };
    // Refused: nothing is open, and the card is for sale as before.
    creation_ = {.Status = 200, .Body = R"({"status":"waiting"})"};
    // The endpoint answered readably and named no payment, so no order is kept and the card must
    // not be blocked.
    buy();
    EXPECT_FALSE(Yookassa::Instance()->IsPaying("no_ads"));
    EXPECT_FALSE(card.IsPaymentOpen());
    EXPECT_TRUE(card.IsInteractable());
    // An answer that cannot be read may stand for a payment: the card shows it waiting, and sells nothing meanwhile.
    creation_ = {.Status = 200, .Body = "<html>"};
    buy();
    EXPECT_TRUE(card.IsPaymentOpen());
    EXPECT_FALSE(card.IsInteractable());
    EXPECT_FALSE(shop.Manager()->CanBuyNow(card));
    // The next start sends that order again, and the endpoint names its payment, which settles and grants.
    RestartApplication();
    FakeHttpClient::Instance().Route("/yookassa/payment.php", [](const HttpRequest& request) {
        return HttpResponse{.Status = 200, .Body = request.Method == "POST" ? Created("pay-9") : Status("succeeded")};
    });
    // The route is in place before Boot, because the stored order is sent during the start. The
    // shop and card references above were taken from the previous application, so the manager and
    // card are looked up again from here on.
    Boot();
    ASSERT_TRUE(AdvanceUntil([] { return Ads::LoadDataPurchase(); }, 20));
    EXPECT_FALSE(ShopManager::Instance()->Manager()->FindCard("no_ads")->IsPaymentOpen());
    EXPECT_TRUE(Yookassa::Instance()->PendingPayments().empty());
}

TEST_F(RoublePurchaseTest, TheCardSaysItsPaymentIsOpenUntilThePageSettlesItAndShowsACancel) {
    FakePaymentPlugin::Instance().ConfirmationAnswer = R"({"status":true})";
    creation_ = {.Status = 200, .Body = Created("pay-1")};
    // Three pending answers and one cancel make the payment end at the fourth poll, about ten
    // seconds in. After that the handler falls back to pending, so an extra poll does not read
    // from an empty vector.
    std::vector<HttpResponse> statuses(3, {.Status = 200, .Body = Status("pending")});
    statuses.push_back({.Status = 200, .Body = Status("canceled")});
    FakeHttpClient::Instance().Route("?paymentId=", [&](const HttpRequest&) {
        HttpResponse next =
            statuses.empty() ? HttpResponse{.Status = 200, .Body = Status("pending")} : statuses.front();
        if (!statuses.empty()) statuses.erase(statuses.begin());
        return next;
    });
    Tap("shopButton");
    Advance(0.5);
    Reveal("buy-gems_small");
    // Kept from before the purchase, to show that the waiting note appears beside the price and
    // does not replace it.
    const QString price = TextOf("buy-gems_small");
    Tap("buy-gems_small");
    Step(2);
    Tap("purchaseButton");
    Advance(1.5);
    // The page is open: the card says that it waits for it.
    EXPECT_EQ(TextOf("paymentNote-gems_small"), "Waiting for your payment…");
    EXPECT_EQ(TextOf("buy-gems_small"), price);

    // The list is empty as soon as the cancel has been handed out; the two steps after it let the
    // answer reach the card before its text is read.
    ASSERT_TRUE(AdvanceUntil([&] { return statuses.empty(); }, 20));
    Step(2);
    EXPECT_EQ(TextOf("paymentNote-gems_small"), "Payment cancelled");
    EXPECT_TRUE(IsEnabled("buy-gems_small"));
    EXPECT_EQ(Gems(), 0);
    // The cancel note is temporary: it must be gone after seven seconds, while the card itself
    // could be used again at once.
    Advance(7);
    EXPECT_FALSE(IsShown("paymentNote-gems_small"));
}

// Adds nothing to the fixture; the separate name groups the screenshot test apart from the
// behaviour tests.
class RoublePaymentScreens : public RoublePurchaseTest {};

TEST_F(RoublePaymentScreens, TheCardWhileItsPaymentIsOpenAndAfterACancel) {
    FakePaymentPlugin::Instance().ConfirmationAnswer = R"({"status":true})";
    creation_ = {.Status = 200, .Body = Created("pay-1")};
    bool cancelled = false;
    FakeHttpClient::Instance().Route("?paymentId=", [&](const HttpRequest&) {
        return HttpResponse{.Status = 200, .Body = Status(cancelled ? "canceled" : "pending")};
    });
    Tap("shopButton");
    Advance(0.5);
    Reveal("buy-gems_small");
    Tap("buy-gems_small");
    Step(2);
    Tap("purchaseButton");
    Advance(2);
    Screenshot("shop-payment-open");
    cancelled = true;
    // Polls are about three seconds apart, so four seconds are sure to include one that gets the
    // cancel. It is also short enough for the picture to be taken before the temporary note
    // disappears.
    Advance(4);
    Screenshot("shop-payment-cancelled");
}

TEST_F(RoublePurchaseTest, AProductSoldOnceIsNotPaidAgainWhileItsPaymentIsOpen) {
    FakePaymentPlugin::Instance().ConfirmationAnswer = R"({"status":true})";
    creation_ = {.Status = 200, .Body = Created("pay-1")};
    // The first three polls keep the payment pending, which leaves time for the two refused
    // attempts below; the fourth, about ten seconds in, succeeds and ends the wait for the
    // purchase.
    std::vector<HttpResponse> statuses(3, {.Status = 200, .Body = Status("pending")});
    FakeHttpClient::Instance().Route("?paymentId=", [&](const HttpRequest&) {
        if (statuses.empty()) return HttpResponse{.Status = 200, .Body = Status("succeeded")};
        HttpResponse next = statuses.front();
        statuses.erase(statuses.begin());
        return next;
    });
    ShopManager& shop = *ShopManager::Instance();
    ShopItem* card = shop.Manager()->FindCard("no_ads");
    shop.BuyProduct("no_ads");
    Step(2);
    Tap("purchaseButton");
    shop.OnStartPurchase(card, {});  // the dialog answering twice
    Step(2);
    EXPECT_EQ(FakePaymentPlugin::Instance().Tokenizations.size(), 1);
    EXPECT_THAT(log_.Warnings(), Contains(HasSubstr("no_ads cannot be bought now")));

    // Pending: the card refuses, with the dialog, and starts nothing.
    log_.Clear();
    // This attempt is refused before the e-mail dialog opens, whereas the doubled answer above was
    // refused after it. Both places must hold, since either could start a second payment.
    shop.BuyProduct("no_ads");
    Step(2);
    EXPECT_THAT(TextOf("UIDialog/messageText").toStdString(), HasSubstr("cannot be bought now"));
    EXPECT_FALSE(IsShown("purchaseButton"));
    EXPECT_EQ(FakePaymentPlugin::Instance().Tokenizations.size(), 1);

    ASSERT_TRUE(AdvanceUntil([] { return Ads::LoadDataPurchase(); }, 20));
    EXPECT_EQ(Yookassa::Instance()->PendingPayments().size(), 0);
    // Nothing is pending any more, so this refusal comes from the product being owned and not from
    // an open payment.
    shop.BuyProduct("no_ads");
    Step(2);
    EXPECT_FALSE(IsShown("purchaseButton"));
    EXPECT_EQ(FakePaymentPlugin::Instance().Tokenizations.size(), 1);
}

}  // namespace
}  // namespace zovu::client
