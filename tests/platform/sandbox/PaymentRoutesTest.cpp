/*
 * Tests the sandbox's imitation of a payment service over HTTPS: creating a payment, asking for
 * its status and settling it on its confirmation page. The fixture runs a sandbox on a manual
 * clock and a client pinned to its certificate. Create posts an order and Status polls it, while
 * Settle plays the buyer, with the secret that SecretOf reads straight from the sandbox's
 * database. A payment begins as pending and ends as succeeded or canceled, by the buyer's action
 * or by time. The last test needs no server and checks how faulty rules are reported.
 */
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include "platform/engine/net/HttpsClient.h"
#include "platform/engine/storage/Json.h"
#include "platform/sandbox/Database.h"
#include "platform/sandbox/PaymentRoutes.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/services/TestSandbox.h"

namespace zovu::sandbox {
namespace {

using namespace engine;
using nlohmann::json;
using testing::HasSubstr;

// Gives each call its own token and order number, because a used token is refused and a repeated
// order gets its earlier payment back. A test that wants either of these must reuse the same json
// object.
json Body(const std::string& method = "BANK_CARD") {
    static int orders = 0;
    ++orders;
    return {{"token", "token-" + std::to_string(orders)},
            {"paymentMethodType", method},
            {"items",
             {{{"description", "Gems"},
               {"quantity", 1},
               {"amount", "149.00"},
               {"vat_code", 1},
               {"payment_mode", "full_payment"},
               {"payment_subject", "commodity"},
               {"measure", "piece"}}}},
            {"email", "buyer@example.com"},
            {"orderId", "order-" + std::to_string(orders)},
            {"description", "A handful of gems"}};
}

class PaymentRoutesTest : public ApplicationTest {
protected:
    // The sandbox must already be running here, as both its address and its certificate file are
    // needed; members are built before this body runs.
    PaymentRoutesTest() { client_.Pin(sandbox_.Url(), sandbox_.DataFolder() + "/certificate.pem"); }

    // Takes a path on the sandbox or a full https address, such as a confirmation_url, which is
    // used as it is. Steps the application until the task is done, so tests can treat the request
    // as a blocking call.
    HttpResponse Send(const char* method, const QString& path, const QByteArray& body = {}) {
        Task<HttpResponse> task = client_.Send({.Method = method,
                                                .Url = path.startsWith("https:") ? path : sandbox_.Url() + path,
                                                .Headers = {{{"Content-Type", "application/json"}}},
                                                .Body = body});
        while (!task.IsDone()) Step();
        return task.Result();
    }

    json Create(const json& body, int expectedStatus = 200) {
        const HttpResponse response = Send("POST", "/yookassa/payment.php", QByteArray::fromStdString(body.dump()));
        EXPECT_EQ(response.Status, expectedStatus) << response.Body.toStdString();
        // Parsing without exceptions gives a discarded value for an answer that is not JSON, after
        // the status check above has printed the body.
        return json::parse(response.Body.toStdString(), nullptr, false);
    }

    // Gives the payment's status, or the error message where the service reports one. An unknown
    // id also comes with HTTP 200, so a test can compare both kinds of answer as text.
    std::string Status(const std::string& id) {
        const HttpResponse response = Send("GET", "/yookassa/payment.php?paymentId=" + QString::fromStdString(id));
        EXPECT_EQ(response.Status, 200);
        const json answer = json::parse(response.Body.toStdString());
        return answer["status"] == "success" ? answer["paymentStatus"].get<std::string>()
                                             : answer["message"].get<std::string>();
    }

    /// The secret that the payment's confirmation address carries, also for a payment that has no page.
    std::string SecretOf(const std::string& id) {
        // Opens a second connection to the file that the running sandbox uses. An id without a row
        // gives an empty secret, with which Settle gets a 404.
        Database database(sandbox_.DataFolder().toStdString() + "/sandbox.db");
        const auto rows = database.Run("SELECT secret FROM payment_pages WHERE id = ?", {id});
        return rows.empty() ? std::string() : rows[0][0];
    }

    QString PagePath(const std::string& id, const std::string& secret) {
        return QString::fromStdString("/yookassa/confirm/" + id + "?key=" + secret);
    }

    // Gives the HTTP status of the request and not the payment's: a settled payment answers 200
    // although nothing changes. Follow it with Status to see the effect.
    int Settle(const std::string& id, const QByteArray& action) {
        return Send("POST", PagePath(id, SecretOf(id)), action).Status;
    }

    // The order matters: the sandbox takes its time from this clock, so the clock is built first
    // and destroyed after it.
    ManualClock clock_{QDateTime(QDate(2030, 5, 6), QTime(7, 0), Qt::UTC)};
    services::TestSandbox sandbox_{clock_.AsClock()};
    HttpsClient client_;
};

TEST_F(PaymentRoutesTest, CreatesAPendingPaymentOnlyFromAWellFormedRequest) {
    const auto valid = [](const std::string& method) { return Body(method); };
    json reused = Body();
    Create(reused);
    // With its old orderId the request would get the first payment back, and the used token would
    // go unnoticed.
    reused["orderId"] = "another-order";

    struct Case {
        const char* name;
        json body;
        const char* message;
    };
    // The default argument is evaluated at each call, so each case starts from a fresh valid order
    // and differs from it in one field.
    const auto with = [](const char* key, json value, json body = Body()) {
        body[key] = std::move(value);
        return body;
    };
    const auto withItem = [](const char* key, json value) {
        json body = Body();
        body["items"][0][key] = std::move(value);
        return body;
    };
    json twoLines = Body();
    twoLines["items"].push_back(twoLines["items"][0]);
    // The first body is sent as a JSON string, quotes included, so it can be parsed but is not an
    // object.
    const std::vector<Case> refused = {
        {"unreadable", "not a payment", "not a JSON object"},
        {"empty token", with("token", ""), "token is empty"},
        {"reused token", reused, "token has been used"},
        {"unknown method", valid("CASH"), "unknown payment method"},
        {"no lines", with("items", json::array()), "one line"},
        {"two lines", twoLines, "one line"},
        {"quantity 2", withItem("quantity", 2), "quantity"},
        {"whole amount", withItem("amount", "149"), "like 149.00"},
        {"zero amount", withItem("amount", "0.00"), "above 0"},
        {"comma", withItem("amount", "1,50"), "like 149.00"},
        {"amount as number", withItem("amount", 149), "amount is not a text"},
        {"no point", with("email", "buyer@example"), "e-mail"},
        {"two signs", with("email", "a@b@example.com"), "e-mail"},
        {"space", with("email", "buy er@example.com"), "e-mail"},
        {"empty e-mail", with("email", ""), "e-mail"},
        {"empty order", with("orderId", ""), "orderId"},
    };
    for (const Case& refusal : refused) {
        SCOPED_TRACE(refusal.name);
        const json answer = Create(refusal.body, 400);
        EXPECT_EQ(answer["status"], "error");
        EXPECT_THAT(answer["message"].get<std::string>(), HasSubstr(refusal.message));
    }

    struct Accepted {
        const char* method;
        const char* type;
        // What stands between the payment's id and "key=" in its address: "?sbp&" gives
        // "/yookassa/confirm/<id>?sbp&key=<secret>". Null means that the payment has no page and
        // its address is empty.
        const char* urlEnd;
    };
    for (const Accepted& accepted : {Accepted{"BANK_CARD", "redirect", "?"}, Accepted{"SBP", "redirect", "?sbp&"},
                                     Accepted{"SBERBANK", "external", nullptr}}) {
        SCOPED_TRACE(accepted.method);
        const json payment = Create(valid(accepted.method))["payment"];
        const std::string id = payment["id"];
        // The id goes into paths and queries without escaping, so it must keep to these
        // characters.
        EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9-]+$").match(QString::fromStdString(id)).hasMatch());
        EXPECT_EQ(payment["status"], "pending");
        EXPECT_EQ(payment["payment_method"]["type"], accepted.method);
        EXPECT_EQ(payment["confirmation"]["type"], accepted.type);
        const std::string url = payment["confirmation"]["confirmation_url"];
        if (accepted.urlEnd) {
            EXPECT_EQ(url, sandbox_.Url().toStdString() + "/yookassa/confirm/" + id + accepted.urlEnd +
                               "key=" + SecretOf(id));
        } else {
            EXPECT_EQ(url, "");
        }
    }
}

TEST_F(PaymentRoutesTest, TheConfirmationPageIsOnTheSandboxWhateverHostTheRequestNames) {
    Task<HttpResponse> task =
        client_.Send({.Method = "POST",
                      .Url = sandbox_.Url() + "/yookassa/payment.php",
                      .Headers = {{{"Content-Type", "application/json"}, {"Host", "pay.attacker.example"}}},
                      .Body = QByteArray::fromStdString(Body().dump())});
    while (!task.IsDone()) Step();
    ASSERT_EQ(task.Result().Status, 200);
    const json payment = json::parse(task.Result().Body.toStdString())["payment"];
    const std::string id = payment["id"];
    // The address is compared with the sandbox's own Url(), so one built from the Host header
    // would fail here.
    EXPECT_EQ(payment["confirmation"]["confirmation_url"],
              sandbox_.Url().toStdString() + "/yookassa/confirm/" + id + "?key=" + SecretOf(id));
}

TEST_F(PaymentRoutesTest, ARepeatedOrderGetsItsPaymentBeforeAnyOtherCheck) {
    json body = Body();
    const json first = Create(body)["payment"];
    ASSERT_EQ(Settle(first["id"], "confirm"), 200);

    // Either of these two changes would get a 400 for a new order. The unchanged orderId is enough
    // to get the payment back, in its present state.
    body["token"] = "";
    body["email"] = "not an address";
    const json again = Create(body)["payment"];
    EXPECT_EQ(again["id"], first["id"]);
    EXPECT_EQ(again["status"], "succeeded");
    EXPECT_EQ(Status(first["id"]), "succeeded");
}

TEST_F(PaymentRoutesTest, TimeSettlesExternalPaymentsAndCancelsForgottenOnes) {
    const std::string card = Create(Body("BANK_CARD"))["payment"]["id"];
    const std::string external = Create(Body("SBERBANK"))["payment"]["id"];
    const std::string cancelledExternal = Create(Body("SBERBANK"))["payment"]["id"];
    // An external payment has a secret too, though its address is empty, so it can be cancelled
    // before time makes it succeed.
    ASSERT_EQ(Settle(cancelledExternal, "cancel"), 200);

    struct Moment {
        int secondsLater;
        const char *card, *external, *cancelledExternal;
    };
    // The seconds count from the creation of the payments and not from the previous moment. An
    // external payment succeeds at 10 seconds and not at 9; a card payment is cancelled at 900 and
    // not at 899. What was settled before stays, so the cancelled external payment does not
    // succeed at 10.
    for (const Moment& moment :
         {Moment{0, "pending", "pending", "canceled"}, Moment{9, "pending", "pending", "canceled"},
          Moment{10, "pending", "succeeded", "canceled"}, Moment{899, "pending", "succeeded", "canceled"},
          Moment{900, "canceled", "succeeded", "canceled"}}) {
        SCOPED_TRACE(moment.secondsLater);
        // Has to start from the same time as clock_, at which the payments were made.
        clock_.Set(QDateTime(QDate(2030, 5, 6), QTime(7, 0), Qt::UTC).addSecs(moment.secondsLater));
        EXPECT_EQ(Status(card), moment.card);
        EXPECT_EQ(Status(external), moment.external);
        EXPECT_EQ(Status(cancelledExternal), moment.cancelledExternal);
    }
    // Confirming too late is answered with 200, but the payment stays cancelled.
    EXPECT_EQ(Settle(card, "confirm"), 200);
    EXPECT_EQ(Status(card), "canceled");
}

TEST_F(PaymentRoutesTest, ASettledPaymentStaysAsItIs) {
    const std::string paid = Create(Body())["payment"]["id"];
    const std::string cancelled = Create(Body())["payment"]["id"];

    // Hides the fixture's Step() within this test, so a request has to go through helpers such as
    // Settle and Status, which still reach it.
    struct Step {
        const std::string& id;
        QByteArray body;
        int status;
        const char* afterwards;
    };
    // The steps build on each other. "maybe" is refused and leaves the payment pending;
    // "action=confirm", as a form sends it with a line end, pays; the cancel after it is accepted
    // without effect. The second payment goes the other way round.
    for (const Step& step : {Step{paid, "maybe", 400, "pending"}, Step{paid, "action=confirm\r\n", 200, "succeeded"},
                             Step{paid, "cancel", 200, "succeeded"}, Step{cancelled, "cancel", 200, "canceled"},
                             Step{cancelled, "confirm", 200, "canceled"}}) {
        SCOPED_TRACE(step.body.toStdString());
        EXPECT_EQ(Settle(step.id, step.body), step.status);
        EXPECT_EQ(Status(step.id), step.afterwards);
    }
    EXPECT_EQ(Settle("no-such-payment", "confirm"), 404);
    EXPECT_EQ(Status("no-such-payment"), "unknown payment");
    // The id decodes to "a/..", which is malformed and gets a 400, unlike the well-formed but
    // unknown id above.
    EXPECT_EQ(Send("GET", "/yookassa/payment.php?paymentId=a%2F..").Status, 400);
    EXPECT_EQ(Send("GET", "/yookassa/payment.php").Status, 400);
}

TEST_F(PaymentRoutesTest, ThePageShowsWhatIsBoughtAndSettlesOnlyWithItsSecret) {
    json body = Body("SBP");
    // Markup in the buyer's text must come out escaped, on the page as well as in the answer after
    // paying.
    body["items"][0]["description"] = "<b>Gems</b> & more";
    const json payment = Create(body)["payment"];
    const std::string id = payment["id"];
    const QString url = QString::fromStdString(payment["confirmation"]["confirmation_url"]);
    const HttpResponse page = Send("GET", url);
    EXPECT_EQ(page.Status, 200);
    for (const char* shown : {">Pay<", ">Cancel<", "&lt;b&gt;Gems&lt;/b&gt; &amp; more", "A handful of gems", "149.00"})
        EXPECT_THAT(page.Body.toStdString(), HasSubstr(shown));
    Task<HttpResponse> russian = client_.Send({.Url = url, .Headers = {{{"Accept-Language", "ru-RU,ru;q=0.9"}}}});
    while (!russian.IsDone()) Step();
    EXPECT_THAT(russian.Result().Body.toStdString(), HasSubstr(">Оплатить<"));

    // Whoever knows only the payment's id can neither see its page nor settle it.
    for (const std::string& wrong : {std::string(), std::string("0"), SecretOf(Create(Body())["payment"]["id"])}) {
        SCOPED_TRACE(wrong);
        EXPECT_EQ(Send("GET", PagePath(id, wrong)).Status, 404);
        EXPECT_EQ(Send("POST", PagePath(id, wrong), "confirm").Status, 404);
        EXPECT_EQ(Send("POST", PagePath(id, wrong), "cancel").Status, 404);
    }
    // The refused confirm and cancel have left no trace.
    EXPECT_EQ(Status(id), "pending");
    EXPECT_EQ(Send("GET", "/yookassa/confirm/no-such-payment").Status, 404);

    // A browser that pays is told so on a page of its own, and the page then says that the payment is made.
    Task<HttpResponse> task = client_.Send({.Method = "POST",
                                            .Url = url,
                                            .Headers = {{{"Content-Type", "text/plain"}, {"Accept", "text/html"}}},
                                            .Body = "action=confirm\r\n"});
    while (!task.IsDone()) Step();
    EXPECT_EQ(task.Result().Status, 200);
    EXPECT_THAT(task.Result().Body.toStdString(), HasSubstr("You paid for &lt;b&gt;Gems&lt;/b&gt; &amp; more: 149.00"));
    EXPECT_THAT(task.Result().Headers.Get("content-type").toStdString(), HasSubstr("text/html"));
    EXPECT_EQ(Status(id), "succeeded");
    // The same address still opens after paying, and now tells the outcome.
    EXPECT_THAT(Send("GET", url).Body.toStdString(), HasSubstr("This payment has been made."));
}

TEST_F(PaymentRoutesTest, PaymentsOutlastARestart) {
    const std::string id = Create(Body())["payment"]["id"];
    sandbox_.Stop();
    sandbox_.Start();
    // The client is pinned again with the address and the certificate as they are after the
    // restart.
    client_.Pin(sandbox_.Url(), sandbox_.DataFolder() + "/certificate.pem");
    // The clock has not moved, so the payment is still within its 900 seconds and time cannot have
    // cancelled it.
    EXPECT_EQ(Status(id), "pending");
}

TEST(PaymentRulesTest, BadRulesNameTheirFieldAndStopTheStart) {
    struct Case {
        const char* rules;
        const char* field;
    };
    // The faults are, in order: a pattern with an unclosed group, a time of 0 seconds, no methods,
    // an unknown confirmation, a name used twice and an unknown field. The last one also has an
    // empty Methods list, which the third case refuses, so the message must still name the unknown
    // field.
    const std::vector<Case> cases = {
        {R"({"EmailPattern": "(", "Methods": [{"Name": "CARD", "Confirmation": "redirect"}]})", "EmailPattern"},
        {R"({"EmailPattern": ".", "ExternalSuccessSeconds": 0, "Methods": [{"Name": "CARD", "Confirmation": "redirect"}]})",
         "ExternalSuccessSeconds"},
        {R"({"EmailPattern": ".", "Methods": []})", "Methods"},
        {R"({"EmailPattern": ".", "Methods": [{"Name": "CARD", "Confirmation": "later"}]})", "Confirmation"},
        {R"({"EmailPattern": ".", "Methods": [{"Name": "CARD", "Confirmation": "redirect"}, {"Name": "CARD", "Confirmation": "external"}]})",
         "Name"},
        {R"({"EmailPattern": ".", "Methods": [], "Currency": "RUB"})", "Currency"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.rules);
        try {
            JsonReader::Parse(bad.rules, JsonMode::Strict, "sandbox/Payments.json").As<PaymentRules>();
            // Reached when the rules were taken without an error, which would otherwise let the
            // case pass unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const JsonError& error) {
            EXPECT_THAT(error.what(), HasSubstr("sandbox/Payments.json"));
            EXPECT_THAT(error.what(), HasSubstr(bad.field));
        }
    }
}

}  // namespace
}  // namespace zovu::sandbox
