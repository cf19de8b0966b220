#pragma once

#include <QString>
#include <vector>

#include "platform/engine/storage/Record.h"
#include "platform/sandbox/Clock.h"

namespace httplib {
class Server;
}

namespace zovu::engine {
class JsonReader;
}

namespace zovu::sandbox {

class Database;

/// content/sandbox/Payments.json.
struct PaymentRules {
    struct Method {
        QString Name;
        /// "external": the buyer confirms outside the game, and the payment succeeds by itself after a while;
        /// "redirect": on the confirmation page.
        QString Confirmation;
        /// Added to the confirmation page's address, as in "?sbp".
        QString Query;
        ZOVU_RECORD(Method, Name, Confirmation, Query)
    };

    /// What a receipt address must match, whole.
    QString EmailPattern;
    int ExternalSuccessSeconds = 10;
    /// A payment still pending after this long is cancelled.
    int PendingLimitSeconds = 900;
    std::vector<Method> Methods;
    ZOVU_RECORD(PaymentRules, EmailPattern, ExternalSuccessSeconds, PendingLimitSeconds, Methods)

    void Validate(const engine::JsonReader& json) const;
};

/// The payment page, moving no money:
/// - POST /yookassa/payment.php creates a pending payment from a one-time token and a receipt of one line; the same
///   orderId again gets the payment made for it.
/// - POST /yookassa/confirm/<id> with "confirm" or "cancel" settles a pending payment; GET there is the page for a
///   browser.
/// - GET /yookassa/payment.php?paymentId= tells the payment's status.
/// Throws JsonError for bad rules.
void AddPaymentRoutes(httplib::Server& server, Database& database, Clock clock);

}  // namespace zovu::sandbox
