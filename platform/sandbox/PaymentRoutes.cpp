/*
 * Plays a payment provider for the sandbox: it creates payments, reports their status and serves
 * the page where a buyer pays or cancels. The four routes share one `Payments`, which keeps its
 * rows in the database and takes its rules from a content file. Reads and writes go through `Find`
 * inside a transaction, because looking at a payment may also settle it: no timer runs, and time
 * takes effect when a payment is next read. A pending payment becomes succeeded or canceled once,
 * and then stays so.
 */
#include "platform/sandbox/PaymentRoutes.h"

#include <QRegularExpression>
#include <QUuid>
#include <regex>

#include <fmt/format.h>
#include <httplib.h>

#include "platform/engine/storage/Content.h"
#include "platform/sandbox/Database.h"
#include "platform/sandbox/RouteSupport.h"
#include "platform/sandbox/Secrets.h"

namespace zovu::sandbox {

using engine::JsonReader;
using engine::JsonWriter;

namespace {

constexpr const char* kPaymentRoute = "/yookassa/payment.php";
// The group captures the payment's id, which the handlers read as `matches[1]`. Ids made here are
// UUIDs of 36 characters.
constexpr const char* kConfirmRoute = R"(/yookassa/confirm/([A-Za-z0-9-]{1,64}))";
// Counted in bytes of UTF-8, so a Cyrillic text may have about 500 letters.
constexpr std::size_t kMaxTextBytes = 1000;

struct Payment {
    std::string Id;
    std::string Method;
    // "pending", "succeeded" or "canceled".
    std::string Status;
    // "external" or "redirect", as its method's rule says; empty when a stored payment's method is
    // no longer in the rules.
    std::string Confirmation;
    std::string Query;
    /// What the confirmation page's address carries, as a provider's does: nobody else may pay or cancel there.
    std::string Secret;
    /// The receipt's line, and the payment's description and amount, for the page.
    std::string Product;
    std::string Description;
    std::string Amount;
};

std::string Reply(std::string_view status, std::string_view key, std::string_view value) {
    JsonWriter json;
    json.BeginObject();
    json.Key("status");
    json.String(status);
    json.Key(key);
    json.String(value);
    json.EndObject();
    return json.Text();
}

/// A request that breaks the rules, answered as the provider answers: the message is the reason.
[[noreturn]] void Refuse(std::string_view message, int status = 400) {
    // Thrown, so it ends a check at any depth. Inside a transaction it also rolls back, so a
    // refused request writes nothing.
    throw Refusal{status, {{"status", "error"}, {"message", message}}};
}

class Payments {
public:
    Payments(Database& database, Clock clock, PaymentRules rules)
        : database_(database),
          clock_(std::move(clock)),
          rules_(std::move(rules)),
          email_(rules_.EmailPattern, QRegularExpression::UseUnicodePropertiesOption) {
        // IF NOT EXISTS leaves an older table as it is, so a column added to this text would not
        // reach an existing file. The UNIQUE columns back up the checks on orders and tokens.
        database_.Run(
            "CREATE TABLE IF NOT EXISTS payments (id TEXT PRIMARY KEY, order_id TEXT UNIQUE, token TEXT UNIQUE, "
            "method TEXT, amount TEXT, email TEXT, description TEXT, status TEXT, created INTEGER)");
        database_.Run(
            "CREATE TABLE IF NOT EXISTS payment_pages (id TEXT PRIMARY KEY, secret TEXT NOT NULL, "
            "product TEXT NOT NULL)");
    }

    /// Creates the payment, or finds the one made for the order before.
    Payment Create(const std::string& body) try {
        const JsonReader json = Read(body);
        const std::string orderId = Text(json, "orderId");
        // Holding the write lock from the first read keeps two requests for one order from both
        // finding nothing and both inserting.
        return database_.Transaction([&] {
            // Looked up before the checks, since a repeated request carries a token that is
            // already used and `Check` would refuse it. The rest of a repeated body is not
            // compared with the first.
            if (auto existing = Find("order_id", orderId)) return *existing;
            if (orderId.empty()) Refuse("the orderId is empty");
            const Payment created = Check(json);
            // The values go in by position, so they must follow the column order of CREATE TABLE.
            database_.Run("INSERT INTO payments VALUES (?, ?, ?, ?, ?, ?, ?, 'pending', ?)",
                          {created.Id, orderId, Text(json, "token"), created.Method, created.Amount,
                           Text(json, "email"), created.Description, Now()});
            database_.Run("INSERT INTO payment_pages VALUES (?, ?, ?)", {created.Id, created.Secret, created.Product});
            return created;
        });
    } catch (const engine::JsonError&) {
        // Reached when a later read finds a shape it did not expect; a body that does not parse is
        // refused in `Read`.
        Refuse("the body is not a payment");
    }

    /// Settles a pending payment; one that is settled stays as it is. Null for an unknown one, or a wrong secret.
    std::optional<Payment> Settle(const std::string& id, const std::string& secret, const std::string& action) {
        return database_.Transaction([&]() -> std::optional<Payment> {
            auto payment = Find("id", id);
            // A payment without a page has an empty secret, which an empty key would equal, so it
            // is turned away before the comparison.
            if (!payment || payment->Secret.empty() || !EqualInConstantTime(payment->Secret, secret))
                return std::nullopt;
            // `Find` may have just settled it by age. In that case the buyer's choice comes too
            // late and the settled status is returned.
            if (payment->Status == "pending") {
                // Any action but "confirm" cancels, so callers must let through just the two
                // words, as `ActionOf` does.
                payment->Status = action == "confirm" ? "succeeded" : "canceled";
                database_.Run("UPDATE payments SET status = ? WHERE id = ?", {payment->Status, id});
            }
            return payment;
        });
    }

    std::optional<Payment> Get(const std::string& id) {
        // A transaction even for a read, as `Find` may write the status that time has brought.
        return database_.Transaction([&] { return Find("id", id); });
    }

    /// The payment for its confirmation page: none for a wrong secret.
    std::optional<Payment> Page(const std::string& id, const std::string& secret) {
        auto payment = Get(id);
        if (!payment || payment->Secret.empty() || !EqualInConstantTime(payment->Secret, secret)) return std::nullopt;
        return payment;
    }

    // The provider's answer to a new or repeated order. `ownUrl` is put before a path that starts
    // with a slash, so it should not end in one.
    static std::string Answer(const Payment& payment, const std::string& ownUrl) {
        JsonWriter json;
        json.BeginObject();
        json.Key("status");
        json.String("success");
        json.Key("payment");
        json.BeginObject();
        json.Key("id");
        json.String(payment.Id);
        json.Key("status");
        json.String(payment.Status);
        json.Key("payment_method");
        json.BeginObject();
        json.Key("type");
        json.String(payment.Method);
        json.EndObject();
        json.Key("confirmation");
        json.BeginObject();
        json.Key("confirmation_url");
        // An external payment has no page here, so its address is empty. Otherwise, with the query
        // "abc", the address ends in "?abc&key=" and the secret; with no query, in "?key=" and the
        // secret.
        json.String(payment.Confirmation == "external"
                        ? std::string()
                        : ownUrl + "/yookassa/confirm/" + payment.Id + "?" +
                              (payment.Query.empty() ? "" : payment.Query + "&") + "key=" + payment.Secret);
        json.Key("type");
        json.String(payment.Confirmation);
        json.EndObject();
        json.EndObject();
        json.EndObject();
        return json.Text();
    }

private:
    static JsonReader Read(const std::string& body) {
        try {
            const JsonReader json = JsonReader::Parse(body);
            if (!json.IsObject()) Refuse("the body is not a JSON object");
            return json;
        } catch (const engine::JsonError&) {
            Refuse("the body is not JSON");
        }
    }

    // A missing key and a value of another type are refused alike. An empty text passes, so
    // callers that need one filled must check.
    static std::string Text(const JsonReader& json, std::string_view key) {
        const auto value = json.Find(key);
        if (!value || !value->IsString()) Refuse(std::string(key) + " is not a text");
        std::string text = value->String();
        if (text.size() > kMaxTextBytes) Refuse(std::string(key) + " is too long");
        return text;
    }

    static std::string ItemAmount(const JsonReader& json) {
        // Takes the first line without looking, so it must follow the check that there is exactly
        // one.
        return Text(json.Require("items").Elements()[0], "amount");
    }

    /// The payment that the request asks for, if it keeps the rules.
    Payment Check(const JsonReader& json) {
        const std::string token = Text(json, "token");
        if (token.empty()) Refuse("the token is empty");
        // Inside the transaction of `Create`, so no other payment can take the token between this
        // look and the insert. It gives a readable reason before the UNIQUE column would fail.
        if (!database_.Run("SELECT 1 FROM payments WHERE token = ?", {token}).empty())
            Refuse("the token has been used");

        const std::string method = Text(json, "paymentMethodType");
        const auto rule =
            std::ranges::find(rules_.Methods, QString::fromStdString(method), &PaymentRules::Method::Name);
        if (rule == rules_.Methods.end()) Refuse("unknown payment method");

        const auto items = json.Find("items");
        // With one line and a quantity of 1, that line's amount is the whole price and needs no
        // sum.
        if (!items || !items->IsArray() || items->Elements().size() != 1) Refuse("the receipt needs one line");
        const auto quantity = items->Elements()[0].Find("quantity");
        if (!quantity || !quantity->IsNumber() || quantity->Number() != 1) Refuse("the quantity must be 1");
        const QString amount = QString::fromStdString(ItemAmount(json));
        static const QRegularExpression kAmount(R"(^\d{1,9}\.\d\d$)");
        // The pattern lets "0.00" through, so the value is tested as well. "149" and "149.5" fail
        // the pattern.
        if (!kAmount.match(amount).hasMatch() || amount.toDouble() <= 0)
            Refuse("the amount must be like 149.00 and above 0");

        if (!email_.match(QString::fromStdString(Text(json, "email"))).hasMatch()) Refuse("the e-mail is not valid");
        // Nothing is stored yet: `Create` inserts this as it stands, and a later `Find` fills the
        // confirmation and query from the rules again.
        return {.Id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(),
                .Method = method,
                .Status = "pending",
                .Confirmation = rule->Confirmation.toStdString(),
                .Query = rule->Query.toStdString(),
                .Secret = RandomHex(16),
                .Product = Text(items->Elements()[0], "description"),
                .Description = Text(json, "description"),
                .Amount = amount.toStdString()};
    }

    std::int64_t Now() const { return clock_().toSecsSinceEpoch(); }

    /// With the changes that time has made: an external payment succeeds by itself, and any still pending at the
    /// limit is cancelled. Runs inside a transaction.
    std::optional<Payment> Find(const char* column, const std::string& value) {
        // A payment made before pages had secrets has none, and no page.
        const auto rows = database_.Run((std::string("SELECT p.id, method, status, created, secret, product, "
                                                     "description, amount FROM payments p LEFT JOIN payment_pages s "
                                                     "ON s.id = p.id WHERE p.") +
                                         column + " = ?")
                                            .c_str(),
                                        {value});
        // Columns come in the order of the SELECT: id 0, method 1, status 2, created 3, secret 4,
        // product 5, description 6, amount 7. Without a page row, 4 and 5 are NULL and read as
        // empty.
        if (rows.empty()) return std::nullopt;
        const auto& row = rows[0];
        const auto rule =
            std::ranges::find(rules_.Methods, QString::fromStdString(row[1]), &PaymentRules::Method::Name);
        Payment payment{.Id = row[0],
                        .Method = row[1],
                        .Status = row[2],
                        .Secret = row[4],
                        .Product = row[5],
                        .Description = row[6],
                        .Amount = row[7]};
        // With its method gone from the rules, a payment has no confirmation kind, so it counts as
        // not external and can still run out.
        if (rule != rules_.Methods.end()) {
            payment.Confirmation = rule->Confirmation.toStdString();
            payment.Query = rule->Query.toStdString();
        }
        if (payment.Status == "pending") {
            // Say external success is set to 10 seconds and the limit to 600. At age 10 an
            // external payment succeeds while a redirect one stays pending; at 600 the redirect
            // one is canceled.
            const std::int64_t age = Now() - std::stoll(row[3]);
            if (payment.Confirmation == "external" && age >= rules_.ExternalSuccessSeconds) {
                payment.Status = "succeeded";
            } else if (age >= rules_.PendingLimitSeconds) {
                payment.Status = "canceled";
            }
            // Stored at once, so that a later change of the rules or the clock cannot alter a
            // result already given out.
            if (payment.Status != "pending")
                database_.Run("UPDATE payments SET status = ? WHERE id = ?", {payment.Status, payment.Id});
        }
        return payment;
    }

    Database& database_;
    // Asked anew for each age, so a test that moves its clock moves the payments too.
    Clock clock_;
    PaymentRules rules_;
    // Built from `rules_`, so it must stay declared after it: members are initialised in the order
    // of declaration.
    QRegularExpression email_;
};

/// Outside text as plain text in a page.
std::string Escaped(std::string_view text) {
    // One pass over the input, so the "&" of an entity just written is not escaped again. Bytes of
    // multi-byte UTF-8 letters pass unchanged.
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

/// The pages' words, in the buyer's language where the sandbox has it.
struct PageTexts {
    // Goes into the page's lang attribute.
    const char* Language;
    const char* Title;
    const char* Pay;
    const char* Cancel;
    const char* Sandbox;
    const char* Made;
    const char* Cancelled;
    const char* PaidHeading;
    const char* CancelledHeading;
    /// {0} the product, {1} the amount.
    const char* YouPaid;
    const char* NothingCharged;
    const char* AlreadyMade;
    const char* AlreadyCancelled;
    const char* GoBack;
};

// Filled by position, and all fields have one type, so a text out of place still compiles and
// shows up in the wrong spot. A new field needs its text here and in `kRussian` at the same place.
constexpr PageTexts kEnglish{"en",
                             "Payment",
                             "Pay",
                             "Cancel",
                             "This is the sandbox: no money moves.",
                             "This payment has been made.",
                             "This payment has been cancelled.",
                             "Paid",
                             "Cancelled",
                             "You paid for {0}: {1} \u20bd.",
                             "Nothing was charged for {0}.",
                             "The payment had already been made, so your choice changed nothing.",
                             "The payment had already been cancelled, so your choice changed nothing.",
                             "You can go back to the game."};
// In the field order of `PageTexts`, with the same numbered places for product and amount.
constexpr PageTexts kRussian{
    "ru",
    "\u041e\u043f\u043b\u0430\u0442\u0430",
    "\u041e\u043f\u043b\u0430\u0442\u0438\u0442\u044c",
    "\u041e\u0442\u043c\u0435\u043d\u0430",
    "\u042d\u0442\u043e \u043f\u0435\u0441\u043e\u0447\u043d\u0438\u0446\u0430: \u0434\u0435\u043d\u044c\u0433\u0438 "
    "\u043d\u0435 \u0441\u043f\u0438\u0441\u044b\u0432\u0430\u044e\u0442\u0441\u044f.",
    "\u042d\u0442\u043e\u0442 \u043f\u043b\u0430\u0442\u0451\u0436 \u043e\u043f\u043b\u0430\u0447\u0435\u043d.",
    "\u042d\u0442\u043e\u0442 \u043f\u043b\u0430\u0442\u0451\u0436 \u043e\u0442\u043c\u0435\u043d\u0451\u043d.",
    "\u041e\u043f\u043b\u0430\u0447\u0435\u043d\u043e",
    "\u041e\u0442\u043c\u0435\u043d\u0435\u043d\u043e",
    "\u0412\u044b \u043e\u043f\u043b\u0430\u0442\u0438\u043b\u0438 {0}: {1} \u20bd.",
    "\u0417\u0430 {0} \u043d\u0438\u0447\u0435\u0433\u043e \u043d\u0435 \u0441\u043f\u0438\u0441\u0430\u043d\u043e.",
    "\u041f\u043b\u0430\u0442\u0451\u0436 \u0443\u0436\u0435 \u0431\u044b\u043b "
    "\u043e\u043f\u043b\u0430\u0447\u0435\u043d, \u0438 \u0432\u0430\u0448 \u0432\u044b\u0431\u043e\u0440 "
    "\u043d\u0438\u0447\u0435\u0433\u043e \u043d\u0435 \u0438\u0437\u043c\u0435\u043d\u0438\u043b.",
    "\u041f\u043b\u0430\u0442\u0451\u0436 \u0443\u0436\u0435 \u0431\u044b\u043b "
    "\u043e\u0442\u043c\u0435\u043d\u0451\u043d, \u0438 \u0432\u0430\u0448 \u0432\u044b\u0431\u043e\u0440 "
    "\u043d\u0438\u0447\u0435\u0433\u043e \u043d\u0435 \u0438\u0437\u043c\u0435\u043d\u0438\u043b.",
    "\u041c\u043e\u0436\u043d\u043e \u0432\u0435\u0440\u043d\u0443\u0442\u044c\u0441\u044f \u0432 "
    "\u0438\u0433\u0440\u0443."};

/// Russian for a browser that puts it first, English otherwise.
const PageTexts& TextsFor(const httplib::Request& request) {
    // "ru-RU,ru;q=0.9" gives Russian and "en-US,ru;q=0.9" English: the weights are not read.
    // Without the header the text is empty and gives English.
    const std::string languages = request.get_header_value("Accept-Language");
    return languages.starts_with("ru") ? kRussian : kEnglish;
}

// The title is escaped here but the body goes in as markup, so callers must escape outside text in
// it. Doubled braces in the format stand for single ones in the style sheet.
std::string Page(const PageTexts& texts, std::string_view title, const std::string& body) {
    return fmt::format(
        "<!doctype html><html lang=\"{}\"><head><meta charset=\"utf-8\"><title>{}</title>"
        "<meta name=\"viewport\" content=\"width=device-width\"><style>"
        "body{{font-family:sans-serif;max-width:28em;margin:3em auto;padding:0 1em;color:#222}}"
        ".amount{{font-size:2em;font-weight:bold;margin:.5em 0}}.note{{color:#666}}"
        "button{{font-size:1.1em;padding:.6em 1.4em;margin:.3em .6em .3em 0;border-radius:.4em;border:1px solid #888}}"
        "button[value=confirm]{{background:#2a7;color:#fff;border-color:#1a6}}"
        "</style></head><body>{}</body></html>",
        texts.Language, Escaped(title), body);
}

/// What a buyer sees: the product, its price and the two choices. The form posts back to this page's own address,
/// its secret with it.
std::string ConfirmationPage(const Payment& payment, const PageTexts& texts) {
    std::string body = "<h1>" + Escaped(payment.Product) + "</h1>";
    // The description is left out when it would repeat the heading.
    if (!payment.Description.empty() && payment.Description != payment.Product)
        body += "<p>" + Escaped(payment.Description) + "</p>";
    body += "<p class=\"amount\">" + Escaped(payment.Amount) + " \u20bd</p>";
    if (payment.Status == "pending") {
        // As text/plain, a pressed button arrives as a line "action=confirm", the form that
        // `ActionOf` reads.
        body += fmt::format(
            "<form method=\"post\" enctype=\"text/plain\"><button name=\"action\" value=\"confirm\">{}</button>"
            "<button name=\"action\" value=\"cancel\">{}</button></form><p class=\"note\">{}</p>",
            texts.Pay, texts.Cancel, texts.Sandbox);
    } else {
        // Reloading the page after a choice shows the outcome and no buttons.
        body += fmt::format("<p>{}</p>", payment.Status == "succeeded" ? texts.Made : texts.Cancelled);
    }
    return Page(texts, texts.Title, body);
}

/// What the buyer's choice did, for a browser.
std::string ResultPage(const Payment& payment, const std::string& action, const PageTexts& texts) {
    // Goes by the stored status, not the button: the payment may have been settled before the
    // press.
    const bool paid = payment.Status == "succeeded";
    const std::string product = Escaped(payment.Product);
    // The formats are picked at run time, which fmt accepts through `runtime`. The product is an
    // argument, so braces in its name are not read as places.
    std::string body = fmt::format("<h1>{}</h1><p>{}</p>", paid ? texts.PaidHeading : texts.CancelledHeading,
                                   paid ? fmt::format(fmt::runtime(texts.YouPaid), product, Escaped(payment.Amount))
                                        : fmt::format(fmt::runtime(texts.NothingCharged), product));
    // "cancel" on a succeeded payment and "confirm" on a canceled one add the note. A second
    // "confirm" on a paid one does not, as choice and outcome agree.
    if ((action == "confirm") != paid)
        body += fmt::format("<p>{}</p>", paid ? texts.AlreadyMade : texts.AlreadyCancelled);
    body += fmt::format("<p class=\"note\">{}</p>", texts.GoBack);
    return Page(texts, paid ? texts.PaidHeading : texts.CancelledHeading, body);
}

/// "confirm", "cancel", or empty for anything else. A browser's form sends "action=confirm".
std::string ActionOf(std::string body) {
    while (!body.empty() && std::isspace(static_cast<unsigned char>(body.back()))) body.pop_back();
    // Seven is the length of "action=". The line break that a form adds has been trimmed above, so
    // "action=cancel" and a bare "cancel" both come out as "cancel".
    if (body.starts_with("action=")) body.erase(0, 7);
    return body == "confirm" || body == "cancel" ? body : std::string();
}

}  // namespace

// Checks the loaded rules against each other, and uses the JSON they came from to name the field
// at fault.
void PaymentRules::Validate(const JsonReader& json) const {
    // Tested here because an invalid pattern matches nothing, which would refuse all e-mails.
    if (!QRegularExpression(EmailPattern).isValid()) json.Require("EmailPattern").Fail("a regular expression");
    if (ExternalSuccessSeconds <= 0) json.Require("ExternalSuccessSeconds").Fail("a number of seconds above 0");
    // With a limit of 5 and external success at 10, an external payment read at age 5 would be
    // canceled and never succeed.
    if (PendingLimitSeconds <= ExternalSuccessSeconds)
        json.Require("PendingLimitSeconds").Fail("more seconds than ExternalSuccessSeconds");
    if (Methods.empty()) json.Require("Methods").Fail("at least one method");
    // Runs parallel to `Methods`, so one index serves both below.
    const auto methods = json.Require("Methods").Elements();
    for (std::size_t i = 0; i < Methods.size(); ++i) {
        const Method& method = Methods[i];
        static const QRegularExpression kName("^[A-Z_]{1,40}$");
        // The count includes the method itself, so more than 1 means a duplicate. Look-ups by name
        // take the first match and would never reach the second.
        if (!kName.match(method.Name).hasMatch() || std::ranges::count(Methods, method.Name, &Method::Name) > 1)
            methods[i].Require("Name").Fail("a name of its own in capitals");
        if (method.Confirmation != "external" && method.Confirmation != "redirect")
            methods[i].Require("Confirmation").Fail("\"external\" or \"redirect\"");
        static const QRegularExpression kQuery("^[a-z]{0,20}$");
        // Lower-case letters can go into the page's address without escaping. An empty query is
        // allowed, and `Answer` then leaves it out.
        if (!kQuery.match(method.Query).hasMatch()) methods[i].Require("Query").Fail("lower-case letters");
    }
}

void AddPaymentRoutes(httplib::Server& server, Database& database, Clock clock, std::function<QString()> ownUrl) {
    // Shared by the four handlers and kept alive by them. It holds the database by reference, so
    // the database must outlive the server's handlers.
    auto payments = std::make_shared<Payments>(database, std::move(clock),
                                               engine::LoadContent<PaymentRules>("sandbox/Payments.json"));

    // The address is asked for at each request, not now, so it need not be known when the routes
    // are added.
    server.Post(kPaymentRoute, Guarded([payments, ownUrl = std::move(ownUrl)](const httplib::Request& request,
                                                                              httplib::Response& response) {
                    const Payment payment = payments->Create(request.body);
                    // The device opens this address, or posts to it: a request's own Host header never chooses it.
                    response.set_content(Payments::Answer(payment, ownUrl().toStdString()), "application/json");
                }));

    server.Get(kPaymentRoute, Guarded([payments](const httplib::Request& request, httplib::Response& response) {
                   // A missing parameter reads as empty, which the pattern refuses as it needs at
                   // least one character.
                   const std::string id = request.get_param_value("paymentId");
                   static const std::regex kId("[A-Za-z0-9-]{1,64}");
                   if (!std::regex_match(id, kId)) Refuse("paymentId is missing or malformed");
                   // Asking for the status is also what lets an external payment succeed once it
                   // is old enough.
                   const auto payment = payments->Get(id);
                   // A well-formed id that is not known gets an error in the body and no `Refuse`,
                   // so the HTTP status is not set to 400 here.
                   response.set_content(payment ? Reply("success", "paymentStatus", payment->Status)
                                                : Reply("error", "message", "unknown payment"),
                                        "application/json");
               }));

    // A wrong secret is told apart from no payment at all by nothing.
    server.Get(kConfirmRoute, Guarded([payments](const httplib::Request& request, httplib::Response& response) {
                   const auto payment = payments->Page(request.matches[1].str(), request.get_param_value("key"));
                   // A 404, where `Refuse` would otherwise give 400.
                   if (!payment) Refuse("unknown payment", 404);
                   response.set_content(ConfirmationPage(*payment, TextsFor(request)), "text/html; charset=utf-8");
               }));

    server.Post(
        kConfirmRoute, Guarded([payments](const httplib::Request& request, httplib::Response& response) {
            const std::string action = ActionOf(request.body);
            // Checked before the payment is touched, so a body with anything else leaves it
            // pending.
            if (action.empty()) Refuse("the body must be confirm or cancel");
            const auto payment = payments->Settle(request.matches[1].str(), request.get_param_value("key"), action);
            if (!payment) Refuse("unknown payment", 404);
            // A browser's form gets a page; a program gets the status.
            if (request.get_header_value("Accept").find("text/html") != std::string::npos) {
                response.set_content(ResultPage(*payment, action, TextsFor(request)), "text/html; charset=utf-8");
            } else {
                // The status may differ from the action sent, when the payment was settled
                // earlier; the caller must go by this one.
                response.set_content(Reply("success", "paymentStatus", payment->Status), "application/json");
            }
        }));
}

}  // namespace zovu::sandbox
