#include "platform/sandbox/PaymentRoutes.h"

#include <QRegularExpression>
#include <QUuid>
#include <regex>

#include <httplib.h>

#include "platform/engine/storage/Content.h"
#include "platform/sandbox/Database.h"

namespace zovu::sandbox {

using engine::JsonReader;
using engine::JsonWriter;

namespace {

constexpr const char* kPaymentRoute = "/yookassa/payment.php";
constexpr const char* kConfirmRoute = R"(/yookassa/confirm/([A-Za-z0-9-]{1,64}))";
constexpr std::size_t kMaxTextBytes = 1000;

struct Payment {
    std::string Id;
    std::string Method;
    std::string Status;
    std::string Confirmation;
    std::string Query;
};

/// A request that breaks the rules; its text is the reason given in the answer.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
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

void Refuse(httplib::Response& response, int code, std::string_view message) {
    response.status = code;
    response.set_content(Reply("error", "message", message), "application/json");
}

class Payments {
public:
    Payments(Database& database, Clock clock, PaymentRules rules)
        : database_(database),
          clock_(std::move(clock)),
          rules_(std::move(rules)),
          email_(rules_.EmailPattern, QRegularExpression::UseUnicodePropertiesOption) {
        database_.Run(
            "CREATE TABLE IF NOT EXISTS payments (id TEXT PRIMARY KEY, order_id TEXT UNIQUE, token TEXT UNIQUE, "
            "method TEXT, amount TEXT, email TEXT, description TEXT, status TEXT, created INTEGER)");
    }

    /// Creates the payment, or finds the one made for the order before.
    Payment Create(const std::string& body) {
        const JsonReader json = Read(body);
        const std::string orderId = Text(json, "orderId");
        return database_.Transaction([&] {
            if (auto existing = Find("order_id", orderId)) return *existing;
            if (orderId.empty()) throw Refusal("the orderId is empty");
            const Payment created = Check(json);
            database_.Run("INSERT INTO payments VALUES (?, ?, ?, ?, ?, ?, ?, 'pending', ?)",
                          {created.Id, orderId, Text(json, "token"), created.Method, ItemAmount(json),
                           Text(json, "email"), Text(json, "description"), Now()});
            return created;
        });
    }

    /// Settles a pending payment; one that is settled stays as it is. Null for an unknown one.
    std::optional<Payment> Settle(const std::string& id, const std::string& action) {
        return database_.Transaction([&]() -> std::optional<Payment> {
            auto payment = Find("id", id);
            if (payment && payment->Status == "pending") {
                payment->Status = action == "confirm" ? "succeeded" : "canceled";
                database_.Run("UPDATE payments SET status = ? WHERE id = ?", {payment->Status, id});
            }
            return payment;
        });
    }

    std::optional<Payment> Get(const std::string& id) {
        return database_.Transaction([&] { return Find("id", id); });
    }

    static std::string Answer(const Payment& payment, const std::string& host) {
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
        json.String(payment.Confirmation == "external" ? std::string()
                                                       : "https://" + host + "/yookassa/confirm/" + payment.Id +
                                                             (payment.Query.empty() ? "" : "?" + payment.Query));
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
            if (!json.IsObject()) throw Refusal("the body is not a JSON object");
            return json;
        } catch (const engine::JsonError&) {
            throw Refusal("the body is not JSON");
        }
    }

    static std::string Text(const JsonReader& json, std::string_view key) {
        const auto value = json.Find(key);
        if (!value || !value->IsString()) throw Refusal(std::string(key) + " is not a text");
        std::string text = value->String();
        if (text.size() > kMaxTextBytes) throw Refusal(std::string(key) + " is too long");
        return text;
    }

    static std::string ItemAmount(const JsonReader& json) {
        return Text(json.Require("items").Elements()[0], "amount");
    }

    /// The payment that the request asks for, if it keeps the rules.
    Payment Check(const JsonReader& json) {
        const std::string token = Text(json, "token");
        if (token.empty()) throw Refusal("the token is empty");
        if (!database_.Run("SELECT 1 FROM payments WHERE token = ?", {token}).empty())
            throw Refusal("the token has been used");

        const std::string method = Text(json, "paymentMethodType");
        const auto rule =
            std::ranges::find(rules_.Methods, QString::fromStdString(method), &PaymentRules::Method::Name);
        if (rule == rules_.Methods.end()) throw Refusal("unknown payment method");

        const auto items = json.Find("items");
        if (!items || !items->IsArray() || items->Elements().size() != 1) throw Refusal("the receipt needs one line");
        const auto quantity = items->Elements()[0].Find("quantity");
        if (!quantity || !quantity->IsNumber() || quantity->Number() != 1) throw Refusal("the quantity must be 1");
        const QString amount = QString::fromStdString(ItemAmount(json));
        static const QRegularExpression kAmount(R"(^\d{1,9}\.\d\d$)");
        if (!kAmount.match(amount).hasMatch() || amount.toDouble() <= 0)
            throw Refusal("the amount must be like 149.00 and above 0");

        if (!email_.match(QString::fromStdString(Text(json, "email"))).hasMatch())
            throw Refusal("the e-mail is not valid");
        Text(json, "description");

        return {.Id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(),
                .Method = method,
                .Status = "pending",
                .Confirmation = rule->Confirmation.toStdString(),
                .Query = rule->Query.toStdString()};
    }

    std::int64_t Now() const { return clock_().toSecsSinceEpoch(); }

    /// With the changes that time has made: an external payment succeeds by itself, and any still pending at the
    /// limit is cancelled. Runs inside a transaction.
    std::optional<Payment> Find(const char* column, const std::string& value) {
        const auto rows = database_.Run(
            (std::string("SELECT id, method, status, created FROM payments WHERE ") + column + " = ?").c_str(),
            {value});
        if (rows.empty()) return std::nullopt;
        const auto& row = rows[0];
        const auto rule =
            std::ranges::find(rules_.Methods, QString::fromStdString(row[1]), &PaymentRules::Method::Name);
        Payment payment{.Id = row[0], .Method = row[1], .Status = row[2]};
        if (rule != rules_.Methods.end()) {
            payment.Confirmation = rule->Confirmation.toStdString();
            payment.Query = rule->Query.toStdString();
        }
        if (payment.Status == "pending") {
            const std::int64_t age = Now() - std::stoll(row[3]);
            if (payment.Confirmation == "external" && age >= rules_.ExternalSuccessSeconds) {
                payment.Status = "succeeded";
            } else if (age >= rules_.PendingLimitSeconds) {
                payment.Status = "canceled";
            }
            if (payment.Status != "pending")
                database_.Run("UPDATE payments SET status = ? WHERE id = ?", {payment.Status, payment.Id});
        }
        return payment;
    }

    Database& database_;
    Clock clock_;
    PaymentRules rules_;
    QRegularExpression email_;
};

std::string ConfirmationPage(const std::string& id) {
    // The id matched the route, so it is letters, digits and hyphens only.
    return "<!doctype html><html><head><meta charset=\"utf-8\"><title>Payment</title>"
           "<meta name=\"viewport\" content=\"width=device-width\"></head><body>"
           "<h1>Payment " +
           id +
           "</h1><form method=\"post\" enctype=\"text/plain\">"
           "<button name=\"action\" value=\"confirm\">Pay</button> "
           "<button name=\"action\" value=\"cancel\">Cancel</button></form></body></html>";
}

/// "confirm", "cancel", or empty for anything else. A browser's form sends "action=confirm".
std::string ActionOf(std::string body) {
    while (!body.empty() && std::isspace(static_cast<unsigned char>(body.back()))) body.pop_back();
    if (body.starts_with("action=")) body.erase(0, 7);
    return body == "confirm" || body == "cancel" ? body : std::string();
}

}  // namespace

void PaymentRules::Validate(const JsonReader& json) const {
    if (!QRegularExpression(EmailPattern).isValid()) json.Require("EmailPattern").Fail("a regular expression");
    if (ExternalSuccessSeconds <= 0) json.Require("ExternalSuccessSeconds").Fail("a number of seconds above 0");
    if (PendingLimitSeconds <= ExternalSuccessSeconds)
        json.Require("PendingLimitSeconds").Fail("more seconds than ExternalSuccessSeconds");
    if (Methods.empty()) json.Require("Methods").Fail("at least one method");
    const auto methods = json.Require("Methods").Elements();
    for (std::size_t i = 0; i < Methods.size(); ++i) {
        const Method& method = Methods[i];
        static const QRegularExpression kName("^[A-Z_]{1,40}$");
        if (!kName.match(method.Name).hasMatch() || std::ranges::count(Methods, method.Name, &Method::Name) > 1)
            methods[i].Require("Name").Fail("a name of its own in capitals");
        if (method.Confirmation != "external" && method.Confirmation != "redirect")
            methods[i].Require("Confirmation").Fail("\"external\" or \"redirect\"");
        static const QRegularExpression kQuery("^[a-z]{0,20}$");
        if (!kQuery.match(method.Query).hasMatch()) methods[i].Require("Query").Fail("lower-case letters");
    }
}

void AddPaymentRoutes(httplib::Server& server, Database& database, Clock clock) {
    auto payments = std::make_shared<Payments>(database, std::move(clock),
                                               engine::LoadContent<PaymentRules>("sandbox/Payments.json"));

    server.Post(kPaymentRoute, [payments](const httplib::Request& request, httplib::Response& response) {
        try {
            const Payment payment = payments->Create(request.body);
            response.set_content(Payments::Answer(payment, request.get_header_value("Host")), "application/json");
        } catch (const Refusal& refusal) {
            Refuse(response, 400, refusal.what());
        } catch (const engine::JsonError&) {
            Refuse(response, 400, "the body is not a payment");
        }
    });

    server.Get(kPaymentRoute, [payments](const httplib::Request& request, httplib::Response& response) {
        const std::string id = request.get_param_value("paymentId");
        static const std::regex kId("[A-Za-z0-9-]{1,64}");
        if (!std::regex_match(id, kId)) return Refuse(response, 400, "paymentId is missing or malformed");
        const auto payment = payments->Get(id);
        response.set_content(
            payment ? Reply("success", "paymentStatus", payment->Status) : Reply("error", "message", "unknown payment"),
            "application/json");
    });

    server.Get(kConfirmRoute, [payments](const httplib::Request& request, httplib::Response& response) {
        if (!payments->Get(request.matches[1].str())) return Refuse(response, 404, "unknown payment");
        response.set_content(ConfirmationPage(request.matches[1].str()), "text/html; charset=utf-8");
    });

    server.Post(kConfirmRoute, [payments](const httplib::Request& request, httplib::Response& response) {
        const std::string action = ActionOf(request.body);
        if (action.empty()) return Refuse(response, 400, "the body must be confirm or cancel");
        const auto payment = payments->Settle(request.matches[1].str(), action);
        if (!payment) return Refuse(response, 404, "unknown payment");
        response.set_content(Reply("success", "paymentStatus", payment->Status), "application/json");
    });
}

}  // namespace zovu::sandbox
