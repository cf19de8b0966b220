/*
 * Takes a player's withdrawal requests, lists them, and moves booked payouts through their
 * statuses. The request route collects field errors, then in one transaction charges the balance
 * and books a row as 'processing'. SettlePayouts later turns that row to completed, or to rejected
 * and then refunded, going by its created_at and its refused flag. Balances and charges are whole
 * millionths of a crystal, payouts whole hundredths of a currency, so stored sums stay exact.
 */
#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "platform/sandbox/reward/RewardBackend.h"

namespace zovu::sandbox {

namespace {

// Walks from the last digit and doubles every second one, taking 9 off a result above 9. For "18",
// the 8 stays and the 1 becomes 2, so the sum is 10 and it passes. Characters are not checked
// here, so the caller must match a digit pattern first.
bool PassesLuhn(const std::string& digits) {
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        int digit = digits[digits.size() - 1 - i] - '0';
        if (i % 2 == 1 && (digit *= 2) > 9) digit -= 9;
        sum += digit;
    }
    return sum % 10 == 0;
}

// A kind other than "card", "phone" or "account" is checked as an email address, so a new kind
// needs its own branch.
bool IsValid(const std::string& kind, const std::string& value) {
    static const QRegularExpression card("^\\d{16}$");
    static const QRegularExpression phone("^\\d{11}$");
    static const QRegularExpression account("^P\\d{7,12}$");
    static const QRegularExpression email(
        R"(^[A-Za-z0-9._%+-]{1,64}@[A-Za-z0-9-]{1,63}(\.[A-Za-z0-9-]{1,63})*\.[A-Za-z]{2,24}$)");
    const QString text = QString::fromStdString(value);
    if (kind == "card") return card.match(text).hasMatch() && PassesLuhn(value);
    if (kind == "phone") return phone.match(text).hasMatch();
    if (kind == "account") return account.match(text).hasMatch();
    return email.match(text).hasMatch();
}

/// What a payout of `crystals` millionths comes to after the fee, in hundredths of the currency, rounded down.
std::int64_t PayoutCents(std::int64_t crystals, double rate, double feePercent) {
    // Multiplying by (100 - feePercent) takes the fee and converts to hundredths at once: 500
    // crystals at a rate of 0.002 with a 10 percent fee give 500 * 0.002 * 90 = 90.
    const long double value = static_cast<long double>(crystals) / RewardBackend::kMicro * rate * (100 - feePercent);
    // A rate such as 0.002 has no exact binary form, so a product meant to be 90 may land just
    // under it; the small addition keeps floor from dropping a whole hundredth.
    return static_cast<std::int64_t>(std::floor(value + 1e-9L));
}

}  // namespace

// Takes seconds since the epoch and returns when the next waiting row falls due, or the largest
// qint64 if none waits. With PayoutMinutes at 2, a payout created at 1000 is completed or rejected
// from 1120, and a rejected one is refunded from 1240.
qint64 RewardBackend::SettlePayouts(qint64 now) {
    const qint64 wait = rules_.PayoutMinutes * 60LL;
    const qint64 due = now - wait;
    return database_.Transaction([&] {
        database_.Run(
            "UPDATE withdrawals SET status = 'completed' WHERE status = 'processing' AND refused = 0 AND created_at <= "
            "?",
            {due});
        // Runs before the refunds are selected, so a refused payout that is overdue for both steps
        // goes through both in one call.
        database_.Run(
            "UPDATE withdrawals SET status = 'rejected', comment = ? "
            "WHERE status = 'processing' AND refused = 1 AND created_at <= ?",
            {rules_.RefusalComment, due});
        // A refused payout gives its crystals back one more wait later, in the same step as its new status. The
        // status moves only from rejected, so a payout that another settlement refunded first is not refunded again.
        const qint64 refundDue = due - rules_.PayoutMinutes * 60LL;
        for (const auto& row :
             database_.Run("SELECT id, user, crystals FROM withdrawals WHERE status = 'rejected' AND created_at <= ?",
                           {refundDue})) {
            if (database_.Change("UPDATE withdrawals SET status = 'refunded', comment = 'Refunded' "
                                 "WHERE id = ? AND status = 'rejected'",
                                 {std::stoll(row[0])}) == 1)
                Credit(std::stoll(row[1]), std::stoll(row[2]));
        }
        // Read after the updates, so only rows still waiting count. MIN without GROUP BY gives one
        // row even when nothing matches, which is why waiting[0] can be read unchecked.
        const auto waiting = database_.Run(
            "SELECT MIN(CASE status WHEN 'processing' THEN created_at + ? ELSE created_at + ? END) FROM withdrawals "
            "WHERE status IN ('processing', 'rejected')",
            {wait, 2 * wait});
        return waiting[0][0].empty() ? std::numeric_limits<qint64>::max() : std::stoll(waiting[0][0]);
    });
}

void RewardBackend::AddWithdrawalRoutes(httplib::Server& server) {
    // Always throws, so code after a call may rely on the condition it tested, such as a non-null
    // method. The handlers below copy it, because they run after this function has returned.
    const auto refuse = [this](std::int64_t user, int status, const Json& errors) {
        throw Refusal{status,
                      {{"Success", false}, {"CurrentCrystalBalance", Crystals(Balance(user))}, {"Errors", errors}}};
    };

    server.Get("/api/withdrawal/methods/available",
               Authorized([this](const Caller& caller, const auto&, auto& response) {
                   Json methods = Json::array();
                   for (const auto& method : rules_.WithdrawalMethods) methods.push_back({{"code", method.Id}});
                   Reply(response, {{"currentCrystalBalance", Crystals(Balance(caller.User))},
                                    {"rates", RatesJson()},
                                    {"methods", methods}});
               }));

    server.Get(R"(/api/withdrawal/methods/([^/]{1,64})/details)",
               Authorized([=, this](const Caller& caller, const httplib::Request& request, auto& response) {
                   const auto* method = rules_.FindMethod(request.matches[1].str());
                   if (!method) refuse(caller.User, 404, {{"methodId", Json::array({"method_not_found"})}});
                   Json fields = Json::array();
                   for (const auto& field : method->Fields) fields.push_back(field.Key);
                   Json details = {{"available", true},
                                   {"feePercentage", method->FeePercent},
                                   {"minCrystalAmount", method->MinCrystals},
                                   {"maxCrystalAmount", method->MaxCrystals},
                                   {"requiredFields", fields}};
                   if (!method->PageUrl.empty()) details["pageUrl"] = method->PageUrl;
                   Reply(response, details);
               }));

    server.Post(
        "/api/withdrawal/request", Authorized([=, this](const Caller& caller, const auto& request, auto& response) {
            const Json body = ParseObject(request);
            const std::string methodId = StringField(body, "methodId");
            const auto* method = rules_.FindMethod(methodId);
            if (methodId.empty()) refuse(caller.User, 400, {{"methodId", Json::array({"method_id_required"})}});
            if (!method) refuse(caller.User, 404, {{"methodId", Json::array({"method_not_found"})}});

            Json errors = Json::object();
            const auto amountField = body.find("crystalAmount");
            // NAN stands for a missing or non-numeric amount and ends as 0 crystals. The range is
            // tested before ToMicro, so the largest value converted is 1e15 millionths, well
            // within 64 bits.
            const double amount =
                amountField != body.end() && amountField->is_number() ? amountField->get<double>() : NAN;
            const std::int64_t crystals = std::isfinite(amount) && amount > 0 && amount <= 1e9 ? ToMicro(amount) : 0;
            // Absent or null pays in the method's currency; anything else must be one it pays, in any letter case.
            std::string payout = method->Currency;
            const auto currency = body.find("outputCurrency");
            if (currency != body.end() && !currency->is_null()) {
                payout = currency->is_string()
                             ? QString::fromStdString(currency->get<std::string>()).toUpper().toStdString()
                             : std::string();
                if (!method->Pays(payout)) {
                    errors["outputCurrency"] = Json::array({"invalid_format"});
                    // Falls back so that the amount is still checked and both errors can go out in
                    // one answer; the recorded error already prevents a booking.
                    payout = method->Currency;
                }
            }
            const double rate = rules_.RateOf(payout);
            // Must come first: a NAN amount compares false with both limits and would slip past
            // them.
            if (crystals <= 0) {
                errors["amount"] = Json::array({"amount_invalid"});
            } else if (amount < method->MinCrystals) {
                errors["amount"] = Json::array({"amount_too_low"});
            } else if (amount > method->MaxCrystals) {
                errors["amount"] = Json::array({"amount_too_high"});
            } else if (PayoutCents(crystals, rate, method->FeePercent) < std::llround(rules_.MinimumPayout * 100)) {
                errors["amount"] = Json::array({"amount_too_low_after_fee"});
            }

            const auto fields = body.find("fields");
            if (fields != body.end() && !fields->is_null() && !fields->is_object())
                RefuseInput("invalid_request", "fields is not an object");
            std::string destination;
            for (const auto& field : method->Fields) {
                const std::string value =
                    fields != body.end() && fields->is_object() ? StringField(*fields, field.Key.c_str()) : "";
                if (value.empty()) {
                    errors[field.Key] = Json::array({"required_field"});
                } else if (!IsValid(field.Kind, value)) {
                    errors[field.Key] = Json::array({"invalid_format"});
                }
                // The first non-empty value, in the order of the method's fields, is what gets
                // compared with RefusedDestinations.
                if (destination.empty()) destination = value;
            }
            // The charge is conditional on the balance in the same statement, so that withdrawals at once never
            // overdraw it whoever else writes between them; the payout is booked in the same transaction.
            const std::int64_t balance = database_.Transaction([&] {
                // -1 marks a refusal, which no real balance can be mistaken for as charges never
                // go below zero. The refusal itself is thrown after the transaction.
                if (!errors.empty()) return std::int64_t{-1};
                if (database_.Change("UPDATE reward_users SET crystals = crystals - ? WHERE id = ? AND crystals >= ?",
                                     {crystals, caller.User, crystals}) != 1) {
                    errors["amount"] = Json::array({"insufficient_balance"});
                    return std::int64_t{-1};
                }
                // A refused destination is still charged and answered with success; the flag takes
                // effect only in SettlePayouts.
                const bool refused =
                    std::ranges::find(rules_.RefusedDestinations, destination) != rules_.RefusedDestinations.end();
                // The amount is fixed at booking, and the crystals are kept so that a refund
                // returns exactly what was charged.
                database_.Run(
                    "INSERT INTO withdrawals (user, created_at, method, amount_cents, currency, status, comment, "
                    "crystals, refused) "
                    "VALUES (?, ?, ?, ?, ?, 'processing', '', ?, ?)",
                    {caller.User, Now(), method->Id, PayoutCents(crystals, rate, method->FeePercent), payout, crystals,
                     std::int64_t{refused}});
                return Balance(caller.User);
            });
            if (balance < 0) refuse(caller.User, 400, errors);
            // The same wait that SettlePayouts applies to created_at.
            SettleBy(Now() + rules_.PayoutMinutes * 60LL);
            Reply(response,
                  {{"Success", true}, {"CurrentCrystalBalance", Crystals(balance)}, {"Errors", Json::object()}});
        }));

    server.Get(
        "/api/withdrawal/user-transactions", Authorized([this](const Caller& caller, const auto&, auto& response) {
            Json transactions = Json::array();
            std::int64_t withdrawn = 0;
            for (const auto& row : database_.Run(
                     "SELECT created_at, method, amount_cents, currency, status, comment, crystals FROM withdrawals "
                     "WHERE user = ? ORDER BY created_at DESC, id DESC",
                     {caller.User})) {
                transactions.push_back(
                    {{"createdAt", IsoTime(QDateTime::fromSecsSinceEpoch(std::stoll(row[0]), Qt::UTC))},
                     {"methodCode", row[1]},
                     {"amount", static_cast<double>(std::stoll(row[2])) / 100},
                     {"currency", row[3]},
                     {"status", row[4]},
                     {"comment", row[5]},
                     {"crystalAmount", Crystals(std::stoll(row[6]))}});
                // Rejected payouts are left out along with refunded ones, as their crystals are
                // due back.
                if (row[4] == "processing" || row[4] == "completed") withdrawn += std::stoll(row[6]);
            }
            Reply(response, {{"transactions", transactions}, {"totalWithdrawnCrystals", Crystals(withdrawn)}});
        }));
}

}  // namespace zovu::sandbox
