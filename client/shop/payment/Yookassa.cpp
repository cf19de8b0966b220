/*
 * Takes a purchase from a payment token to a settled payment and keeps enough on disk to finish it
 * after a restart. Pay gets the token, stores the order under a fresh id, sends it and passes the
 * answer to Follow, which may lead through Confirm. Once the payment has an id, the stored order
 * is swapped for a payment entry and PollStatus asks the endpoint until it ends, whereupon Settle
 * removes the entry and tells the listeners. Resume picks up stored entries at start and on
 * showing again, resending orders and polling payments. sending_ and polls_ prevent duplicates.
 */
#include "client/shop/payment/Yookassa.h"

#include <QPointer>
#include <QUrl>
#include <QUuid>

#include "client/shell/save/PrefsManager.h"
#include "client/shop/payment/YookassaSettings.h"
#include "client/shop/purchase/ShopRecords.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/net/HttpClient.h"
#include "platform/engine/storage/Json.h"
#include "platform/services/PaymentPlugin.h"
#include "platform/services/SystemShell.h"

namespace zovu::client {

using namespace engine;

namespace {

// The service's records, spelt as it spells them.

struct AmountData {
    // Decimal text such as 150.00, passed on as it came, so no rounding happens on the way.
    QString amount;
    QString currencyCode;
    ZOVU_RECORD(AmountData, amount, currencyCode)
};

struct BundleData {
    QString id;
    QString title;
    QString description;
    AmountData amountData;
    ZOVU_RECORD(BundleData, id, title, description, amountData)
};

struct AuthData {
    QString shopId;
    QString appKey;
    QString clientId;
    ZOVU_RECORD(AuthData, shopId, appKey, clientId)
};

// Both requests to the payment plugin carry one: the object name is shared, and each request sets
// its own method name.
struct ResponseConfig {
    QString callbackObjectName = "Yookassa";
    QString callbackMethodName;
    ZOVU_RECORD(ResponseConfig, callbackObjectName, callbackMethodName)
};

// Pay leaves these defaults untouched, so each purchase offers the same three methods.
struct TokenizationOptions {
    std::vector<QString> paymentMethods{"SBERBANK", "BANK_CARD", "SBP"};
    QString savePaymentMethod = "USER_SELECTS";
    ZOVU_RECORD(TokenizationOptions, paymentMethods, savePaymentMethod)
};

struct TokenizationRequest {
    AuthData authData;
    BundleData bundle;
    ResponseConfig responseConfig{.callbackMethodName = "OnTokenizationCompleteEventHandler"};
    TokenizationOptions options;
    ZOVU_RECORD(TokenizationRequest, authData, bundle, responseConfig, options)
};

struct TokenResult {
    QString token;
    QString paymentMethodType;
    ZOVU_RECORD(TokenResult, token, paymentMethodType)
};

// status is a flag here, unlike the text of the same name in the endpoint's records. A true status
// without a result still counts as a failure in Pay.
struct TokenResponse {
    bool status = false;
    std::optional<TokenResult> result;
    ZOVU_RECORD(TokenResponse, status, result)
};

// One receipt line. Pay fills in the description and the amount and leaves the rest at its
// defaults, so a purchase is one piece at the bundle's price.
struct ItemData {
    QString description;
    int quantity = 1;
    QString amount;
    int vat_code = 1;
    QString payment_mode = "full_payment";
    QString payment_subject = "commodity";
    QString measure = "piece";
    ZOVU_RECORD(ItemData, description, quantity, amount, vat_code, payment_mode, payment_subject, measure)
};

// The body of an order. Pay turns it into bytes once and both stores and sends them, so a resend
// repeats the same orderId.
struct PaymentData {
    QString token;
    QString paymentMethodType;
    std::vector<ItemData> items;
    QString email;
    QString orderId;
    QString description;
    ZOVU_RECORD(PaymentData, token, paymentMethodType, items, email, orderId, description)
};

struct PaymentMethod {
    QString type;
    ZOVU_RECORD(PaymentMethod, type)
};

struct Confirmation {
    QString confirmation_url;
    QString type;
    ZOVU_RECORD(Confirmation, confirmation_url, type)
};

struct PaymentInfo {
    QString id;
    QString status;
    PaymentMethod payment_method;
    std::optional<Confirmation> confirmation;
    ZOVU_RECORD(PaymentInfo, id, status, payment_method, confirmation)
};

// Two states are nested here: the outer status tells how the endpoint took the request,
// payment.status how the payment itself stands.
struct PaymentResponse {
    QString status;
    std::optional<PaymentInfo> payment;
    ZOVU_RECORD(PaymentResponse, status, payment)
};

struct ConfirmationData {
    AuthData authData;
    BundleData bundle;
    ResponseConfig responseConfig{.callbackMethodName = "OnConfirmationCompleteEventHandler"};
    QString confirmationUrl;
    QString paymentMethodType;
    QString paymentId;
    ZOVU_RECORD(ConfirmationData, authData, bundle, responseConfig, confirmationUrl, paymentMethodType, paymentId)
};

struct ConfirmationError {
    QString errorCode;
    QString errorMessage;
    ZOVU_RECORD(ConfirmationError, errorCode, errorMessage)
};

struct ConfirmationBundle {
    QString id;
    QString title;
    ZOVU_RECORD(ConfirmationBundle, id, title)
};

struct ConfirmationResponse {
    bool status = false;
    QString paymentId;
    ConfirmationBundle bundle;
    std::optional<ConfirmationError> error;
    ZOVU_RECORD(ConfirmationResponse, status, paymentId, bundle, error)
};

// status tells whether the question was answered, paymentStatus where the payment stands, so the
// second is used only after a success in the first. FailureOf reads the message of failed
// responses through the same record.
struct PaymentStatusResponse {
    QString status;
    QString paymentStatus;
    QString message;
    ZOVU_RECORD(PaymentStatusResponse, status, paymentStatus, message)
};

// The pace of status questions drops after 50 counted answers, which at 3 seconds each is about
// two and a half minutes of asking.
constexpr float kFirstPollSeconds = 1;
constexpr float kPollSeconds = 3;
constexpr float kSlowPollSeconds = 120;
constexpr int kSlowPollAfterAttempts = 50;
constexpr float kRetrySeconds = 3;
// Counted after the first attempt, so one SendOrder sends an order at most 6 times.
constexpr int kCreationRetries = 5;

AuthData Credentials() {
    const YookassaSettings& settings = YookassaSettings::Instance();
    return {settings.ShopId, settings.AppKey, settings.ClientId};
}

/// For the log: outside text, cut short and on one line.
QString Quoted(QString text) {
    // Runs of whitespace, line breaks included, become single spaces before the cut. A text of 200
    // characters then gives 120 and three dots, while one of exactly 120 stays whole.
    text = text.simplified();
    return text.size() > 120 ? text.left(120) + "..." : text;
}

/// Why a request to the endpoint failed, with the endpoint's own reason when it gives one.
QString FailureOf(const HttpResponse& response) {
    const auto answer = TryFromJson<PaymentStatusResponse>(QString::fromUtf8(response.Body));
    return answer && !answer->message.isEmpty() ? response.Error + ": " + Quoted(answer->message) : response.Error;
}

}  // namespace

// What Pay needs for one purchase. Email is the receipt address after Purchase has put the default
// in place of a blank one.
struct Yookassa::Bundle {
    BundleData Data;
    QString Email;
};

// Marks a product as being paid for, and its order as being sent, for as long as a coroutine holds
// this object. The destructor undoes both, so each co_return in Pay and Resend releases them
// without code of its own.
class Yookassa::Flow {
public:
    Flow(Yookassa& page, QString productId) : page_(&page), productId_(std::move(productId)) {
        // A count and not a flag, as a purchase and a resend may run for one product together.
        // With two of them it goes 1, 2, 1, 0, and listeners hear of the first and last step only.
        if (++page.flows_[productId_] == 1) emit page.OnOpenPaymentsChanged();
    }
    // A copy would take the product off the count twice.
    Flow(const Flow&) = delete;
    Flow& operator=(const Flow&) = delete;
    ~Flow() {
        // The frame may end with its page.
        if (!page_) return;
        if (!orderId_.isEmpty()) page_->sending_.erase(orderId_);
        if (--page_->flows_[productId_] == 0) {
            // Erased before the signal, because IsPaying looks only for the key and would still
            // say yes to a listener that asks.
            page_->flows_.erase(productId_);
            emit page_->OnOpenPaymentsChanged();
        }
    }

    /// The order that this purchase sends, which no resumption sends besides.
    void Sends(const QString& orderId) {
        orderId_ = orderId;
        page_->sending_.insert(orderId);
    }

private:
    QPointer<Yookassa> page_;
    QString productId_;
    QString orderId_;
};

// The last response of SendOrder, with what its attempts together prove about the order.
struct Yookassa::Sent {
    HttpResponse Response;
    /// Whether any attempt may have reached the endpoint.
    bool MayHaveArrived = false;
    /// Whether the endpoint has said, for certain, that it made no payment for the order.
    bool Refused() const { return Response.Status == 400 || !MayHaveArrived; }
};

void Yookassa::Purchase(QString bundleId, QString bundleTitle, QString bundleDescription, QString amount,
                        QString currencyCode, QString email) {
    const QString receipt = email.trimmed().isEmpty() ? YookassaSettings::Instance().DefaultEmail : email.trimmed();
    Pay({.Data = {bundleId, bundleTitle, bundleDescription, {amount, currencyCode}}, .Email = receipt});
}

void Yookassa::RunTestTokenization() {
    Purchase("test", "Test Bundle", "Description of Test Bundle", "150.00", "RUB", {});
}

std::vector<PendingPayment> Yookassa::PendingPayments() const {
    return LoadPendingPayments().payments;
}

// Covers both stages: a flow in memory before anything is stored, as during tokenization, and a
// stored entry afterwards, which outlasts the flow and a restart.
bool Yookassa::IsPaying(const QString& productId) const {
    if (flows_.contains(productId)) return true;
    const std::vector<PendingPayment> stored = LoadPendingPayments().payments;
    return std::ranges::find(stored, productId, &PendingPayment::productId) != stored.end();
}

void Yookassa::OnCreate() {
    ClaimInstance();
}

void Yookassa::OnEnable() {
    // The menu shows again: whatever ended while it was hidden starts anew.
    if (started_) Resume();
}

void Yookassa::OnStart() {
    // OnEnable ignores a showing before this point, so the first one does not resume the entries
    // twice.
    started_ = true;
    Resume();
}

// May be called repeatedly: Poll leaves a running poll alone, and an order listed in sending_ is
// skipped. An entry with a payment id is polled, and one with only its order is sent again.
void Yookassa::Resume() {
    for (const PendingPayment& payment : LoadPendingPayments().payments) {
        if (!payment.paymentId.isEmpty()) {
            Poll(payment.paymentId, payment.productId);
        } else if (!payment.orderId.isEmpty() && !payment.order.isEmpty()) {
            if (!sending_.contains(payment.orderId)) Resend(payment.orderId, payment.productId, payment.order);
        } else {
            // Nothing can be asked about an entry without an id; it stays stored for whoever can mend it.
            Log::Error("[Yookassa] An open payment of {} has no id", Quoted(payment.productId));
        }
    }
}

// While no status comes back, the order is repeated after 3 seconds, five times at most. An HTTP
// status, even an error such as 500, ends the loop, as an answer has then come.
Task<Yookassa::Sent> Yookassa::SendOrder(QByteArray order) {
    // One request object serves all attempts, so each repeats the same body and the same orderId.
    const HttpRequest creation{.Method = "POST",
                               .Url = YookassaSettings::Instance().ServerUrl,
                               .Headers = {{{"Content-Type", "application/json"}}},
                               .Body = std::move(order)};
    Sent sent{.Response = co_await HttpClient::Instance().Send(creation)};
    // Judged by the first attempt alone. The loop below runs only if that one may have left, so a
    // retry that never leaves cannot turn this back to false.
    sent.MayHaveArrived = !sent.Response.NeverSent;
    // An answer that never came may have followed a payment that was made: the same order again gets that payment,
    // never a second one.
    for (int retry = 0; sent.Response.Status == 0 && !sent.Response.NeverSent && retry < kCreationRetries; ++retry) {
        Log::Warning("[Yookassa] No answer to the new payment ({}); asking again for the same order",
                     sent.Response.Error);
        co_await Wait::RealSeconds(kRetrySeconds);
        sent.Response = co_await HttpClient::Instance().Send(creation);
    }
    co_return sent;
}

// Finishes an order that an earlier flow left stored. Its failures go to the log and not to
// OnPurchaseError, and it opens no confirmation: a payment that comes back is just stored and
// polled.
Task<> Yookassa::Resend(QString orderId, QString productId, QString order) {
    Flow flow(*this, productId);
    flow.Sends(orderId);
    const Sent sent = co_await SendOrder(order.toUtf8());
    // An earlier sending may have arrived, so only the endpoint's own refusal ends the order.
    if (sent.Response.Status == 400) {
        Log::Warning("[Yookassa] The open order of {} was refused ({}); no payment was made for it", Quoted(productId),
                     FailureOf(sent.Response));
        DropOrder(orderId);
        co_return;
    }
    const auto answer =
        sent.Response.Succeeded() ? TryFromJson<PaymentResponse>(QString::fromUtf8(sent.Response.Body)) : std::nullopt;
    // Only a readable success with a payment id will do. Anything less leaves the stored order in
    // place for a later Resume.
    if (!answer || answer->status != "success" || !answer->payment || answer->payment->id.isEmpty()) {
        Log::Warning("[Yookassa] The open order of {} got no payment ({}); it is sent again at the next start",
                     Quoted(productId), sent.Response.Succeeded() ? QString("unusable answer") : sent.Response.Error);
        co_return;
    }
    StoreAndPoll(orderId, answer->payment->id, productId);
}

// Runs one purchase from token to confirmation. A failure before StoreOrder leaves nothing behind;
// after it, the stored entry is what a restart can recover from.
Task<> Yookassa::Pay(Bundle bundle) {
    Flow flow(*this, bundle.Data.id);
    const QString tokenAnswer = co_await services::PaymentPlugin::Instance().StartTokenization(
        ToJson(TokenizationRequest{.authData = Credentials(), .bundle = bundle.Data}));
    const auto token = TryFromJson<TokenResponse>(tokenAnswer);
    if (!token || !token->status || !token->result || token->result->token.isEmpty()) {
        emit OnPurchaseError("Failed to obtain token.");
        co_return;
    }

    // The orderId is new for each purchase, so buying the same bundle again makes a separate
    // order.
    const PaymentData request{
        .token = token->result->token,
        .paymentMethodType = token->result->paymentMethodType,
        .items = {{.description = bundle.Data.title, .amount = bundle.Data.amountData.amount}},
        .email = bundle.Email,
        .orderId = QUuid::createUuid().toString(QUuid::WithoutBraces),
        .description = bundle.Data.title,
    };
    const QByteArray order = ToJson(request).toUtf8();
    // Kept from before it leaves until its answer is known: a kill or a lost answer leaves the order to send again,
    // and the endpoint answers it with the payment that it made, if it made one.
    flow.Sends(request.orderId);
    StoreOrder(request.orderId, bundle.Data.id, order);
    const Sent sent = co_await SendOrder(order);
    if (!sent.Response.Succeeded()) {
        // A 400, or a first attempt that never left, proves that there is no payment, so the order
        // can go. After a 500 or a silence it stays for Resume, and the error is reported either
        // way.
        if (sent.Refused()) DropOrder(request.orderId);
        emit OnPurchaseError(FailureOf(sent.Response));
        co_return;
    }
    co_await Follow(QString::fromUtf8(sent.Response.Body), std::move(bundle), request.orderId);
}

void Yookassa::Refuse(const QString& orderId, const QString& message) {
    // The endpoint has answered the order, and no payment that the buyer could confirm came of it: sending it again
    // would only be refused again.
    DropOrder(orderId);
    emit OnPurchaseError(message);
}

// Decides by the endpoint's answer what becomes of the order. It is dropped only through Refuse;
// the other endings keep it or trade it for a payment entry.
Task<> Yookassa::Follow(QString answer, Bundle bundle, QString orderId) {
    const auto response = TryFromJson<PaymentResponse>(answer);
    // An answer that cannot be read, or a success without its payment, may stand for a payment that was made: the
    // order stays, and the endpoint names that payment when it is sent again.
    if (!response) {
        emit OnPurchaseError("Failed to parse server response");
        co_return;
    }
    if (response->status != "success") {
        Refuse(orderId, "Server error: " + Quoted(response->status));
        co_return;
    }
    if (!response->payment || response->payment->id.isEmpty()) {
        emit OnPurchaseError("Missing payment id in server response");
        co_return;
    }

    const PaymentInfo& payment = *response->payment;
    // Refers into bundle, so it must not be read once bundle has been moved into Confirm.
    const QString& productId = bundle.Data.id;
    if (payment.status == "success") {
        StoreAndPoll(orderId, payment.id, productId);
    } else if (payment.status != "pending") {
        // Nothing is asked of the buyer, but the payment exists: its status is asked until it ends, as for an order
        // sent again.
        Log::Warning("[Yookassa] Payment {} was created as \"{}\", which is only polled", Quoted(payment.id),
                     Quoted(payment.status));
        StoreAndPoll(orderId, payment.id, productId);
    } else if (!payment.confirmation) {
        Refuse(orderId, "Missing confirmation data in server response");
    } else if (payment.confirmation->type == "external") {
        // An external Sberbank payment opens no screen from here and is only polled. Other
        // external ones go to Confirm with whatever URL came, while a redirect without a URL is
        // refused.
        if (payment.payment_method.type.compare("sberbank", Qt::CaseInsensitive) == 0) {
            StoreAndPoll(orderId, payment.id, productId);
        } else {
            co_await Confirm(payment.id, payment.confirmation->confirmation_url, payment.payment_method.type,
                             std::move(bundle), orderId);
        }
    } else if (payment.confirmation->type == "redirect" && !payment.confirmation->confirmation_url.isEmpty()) {
        co_await Confirm(payment.id, payment.confirmation->confirmation_url, payment.payment_method.type,
                         std::move(bundle), orderId);
    } else {
        Refuse(orderId, "Unsupported confirmation type: " + Quoted(payment.confirmation->type));
    }
}

Task<> Yookassa::Confirm(QString paymentId, QString url, QString method, Bundle bundle, QString orderId) {
    // Stored before the buyer confirms, so that a payment confirmed just before a restart is still settled.
    const QString productId = bundle.Data.id;
    Store(orderId, paymentId, productId);
    // Nothing is awaited from the browser, so polling starts at once and not after the plugin's
    // answer.
    if (YookassaSettings::Instance().OpenConfirmationInBrowser && url.contains("sbp")) {
        services::SystemShell::Instance().OpenUrl(url);
        Poll(paymentId, productId);
        co_return;
    }

    // The bundle's data is moved out here, which is why the product id was copied first. The
    // method is raised to the spelling of TokenizationOptions, as bank_card to BANK_CARD.
    const QString answer = co_await services::PaymentPlugin::Instance().StartConfirmation(
        ToJson(ConfirmationData{.authData = Credentials(),
                                .bundle = std::move(bundle.Data),
                                .confirmationUrl = url,
                                .paymentMethodType = method.toUpper(),
                                .paymentId = paymentId}));
    // Whatever the screens answer, the endpoint alone says how the payment ended, and the stored entry waits for
    // that; the ids that they echo are not taken.
    const auto confirmation = TryFromJson<ConfirmationResponse>(answer);
    if (confirmation && !confirmation->status) {
        Log::Info("[Yookassa] Payment {} was not confirmed: {}", Quoted(paymentId),
                  confirmation->error ? Quoted(confirmation->error->errorMessage) : QString("unknown error"));
    } else if (!confirmation) {
        Log::Warning("[Yookassa] Failed to parse payment confirmation response of payment {}", Quoted(paymentId));
    }
    Poll(paymentId, productId);
}

// The order of the calls matters: Settle takes a payment without a stored entry as settled before,
// and would grant nothing.
void Yookassa::StoreAndPoll(const QString& orderId, const QString& paymentId, const QString& productId) {
    Store(orderId, paymentId, productId);
    Poll(paymentId, productId);
}

// Adds an entry without a payment id, which is how IsOrder tells an open order from a payment. It
// saves at once, because the order is sent right after.
void Yookassa::StoreOrder(const QString& orderId, const QString& productId, const QByteArray& order) {
    PendingPaymentsList list = LoadPendingPayments();
    list.payments.push_back({.productId = productId, .orderId = orderId, .order = QString::fromUtf8(order)});
    WritePendingPayments(list);
    PrefsManager::Save();
}

namespace {

bool IsOrder(const PendingPayment& entry, const QString& orderId) {
    return entry.paymentId.isEmpty() && entry.orderId == orderId;
}

}  // namespace

// Puts the payment in the order's place with a single write, so that no saved list lacks both. A
// payment reported again is not added twice, and if it is known and no order was left, nothing is
// written.
void Yookassa::Store(const QString& orderId, const QString& paymentId, const QString& productId) {
    PendingPaymentsList list = LoadPendingPayments();
    const auto orders =
        std::erase_if(list.payments, [&](const PendingPayment& entry) { return IsOrder(entry, orderId); });
    const bool known = std::ranges::find(list.payments, paymentId, &PendingPayment::paymentId) != list.payments.end();
    if (known && orders == 0) return;
    if (!known) list.payments.push_back({.paymentId = paymentId, .productId = productId});
    WritePendingPayments(list);
    PrefsManager::Save();
}

// Removes the entry only while it is still an order. Once Store has replaced it, the payment entry
// is left alone and nothing is written.
void Yookassa::DropOrder(const QString& orderId) {
    PendingPaymentsList list = LoadPendingPayments();
    if (std::erase_if(list.payments, [&](const PendingPayment& entry) { return IsOrder(entry, orderId); }) == 0) return;
    WritePendingPayments(list);
    PrefsManager::Save();
}

// Keeps one poll per payment id. The lookup makes an idle slot on first use, and a finished poll
// is replaced, so a payment that stayed open can be polled again by a later Resume.
void Yookassa::Poll(const QString& paymentId, const QString& productId) {
    auto& poll = polls_[paymentId];
    if (!poll.IsRunning()) poll = PollStatus(paymentId, productId);
}

Task<> Yookassa::PollStatus(QString paymentId, QString productId) {
    const auto stored = [&] {
        const auto list = LoadPendingPayments().payments;
        const auto entry = std::ranges::find(list, paymentId, &PendingPayment::paymentId);
        return entry == list.end() ? std::nullopt : std::optional(*entry);
    };
    // Carries on from the saved count, so a restart does not bring back the fast pace: with 60
    // saved, the wait after the next counted answer is 120 seconds.
    int attempts = stored() ? stored()->attempts : 0;
    // Escaped so that a character such as & in the id becomes %26 and does not start another
    // parameter.
    const QString url = YookassaSettings::Instance().ServerUrl +
                        "?paymentId=" + QString::fromLatin1(QUrl::toPercentEncoding(paymentId));

    co_await Wait::RealSeconds(kFirstPollSeconds);
    while (true) {
        const HttpResponse response = co_await HttpClient::Instance().Send({.Url = url});
        // A failed request is repeated after 3 seconds and not counted, so time spent offline does
        // not push the poll to its slow pace.
        if (!response.Succeeded()) {
            Log::Warning("[Yookassa] Status request of payment {} failed: {}", Quoted(paymentId), FailureOf(response));
            co_await Wait::RealSeconds(kRetrySeconds);
            continue;
        }

        const auto answer = TryFromJson<PaymentStatusResponse>(QString::fromUtf8(response.Body));
        // Only a success that names succeeded or canceled ends the loop. Other answers count as an
        // attempt, and the question is asked again.
        if (!answer) {
            Log::Warning("[Yookassa] Unreadable status of payment {}, counted as pending", Quoted(paymentId));
        } else if (answer->status == "success" &&
                   (answer->paymentStatus == "succeeded" || answer->paymentStatus == "canceled")) {
            Settle(paymentId, productId, answer->paymentStatus);
            co_return;
        } else if (answer->status != "success") {
            Log::Warning("[Yookassa] Status of payment {} is not known: {}", Quoted(paymentId),
                         Quoted(answer->message.isEmpty() ? answer->status : answer->message));
        } else if (answer->paymentStatus != "pending") {
            Log::Warning("[Yookassa] Payment {} has the unknown status \"{}\", counted as pending", Quoted(paymentId),
                         Quoted(answer->paymentStatus));
        }

        ++attempts;
        // Loaded afresh, as other payments may have changed the list during the waits. If the
        // entry is gone, the count is not written.
        PendingPaymentsList list = LoadPendingPayments();
        const auto entry = std::ranges::find(list.payments, paymentId, &PendingPayment::paymentId);
        if (entry != list.payments.end()) {
            entry->attempts = attempts;
            WritePendingPayments(list);
            PrefsManager::Save();
        }
        // The 49th counted answer is followed by 3 seconds, the 50th by 120.
        co_await Wait::RealSeconds(attempts < kSlowPollAfterAttempts ? kPollSeconds : kSlowPollSeconds);
    }
}

// Ends a payment once: the entry's removal is the proof that this call is the first. The untouched
// copy in stored is there for the case that no listener grants the product.
void Yookassa::Settle(const QString& paymentId, const QString& productId, const QString& status) {
    const PendingPaymentsList stored = LoadPendingPayments();
    PendingPaymentsList list = stored;
    if (std::erase_if(list.payments, [&](const PendingPayment& entry) { return entry.paymentId == paymentId; }) == 0) {
        // Another poll of this payment, or one before a restart, has settled it.
        Log::Warning("[Yookassa] Payment {} was settled before", Quoted(paymentId));
        return;
    }
    // Taken out before the signals, so that a listener asking for the open payments no longer
    // finds this one. Each branch below does its own saving.
    WritePendingPayments(list);
    if (status == "succeeded") {
        // The removal and whatever the listeners grant reach the disk in one save, so that after a kill the
        // payment is granted once or not yet.
        const PrefsManager::SaveBatch batch;
        bool granted = false;
        // Listeners answer through a pointer to a local, so they must set it before emit returns,
        // which takes a direct connection. Left unset, it counts as not granted.
        emit OnPurchaseSuccess(paymentId, productId, &granted);
        if (!granted) {
            // Paid for and not given: the entry waits for a start that can grant it.
            Log::Error("[Yookassa] Payment {} of {} succeeded, and nothing granted it; it stays open",
                       Quoted(paymentId), Quoted(productId));
            // Puts the entry back with the rest of the earlier list. The poll ends after this, and
            // a later Resume starts another.
            WritePendingPayments(stored);
        }
        PrefsManager::Save();
    } else {
        // There is nothing to grant here, so the removal is saved first and the listeners hear of
        // it afterwards.
        PrefsManager::Save();
        emit OnPaymentCancelled(productId);
        emit OnPurchaseError("Payment not completed: " + status);
    }
}

// Parses the stored text at each call, so callers get a copy of their own and must write it back
// for a change to last.
PendingPaymentsList Yookassa::LoadPendingPayments() const {
    const QString text = PrefsManager::GetString(kPendingPaymentsKey);
    if (text.isEmpty()) return {};
    QString error;
    if (auto list = TryFromJson<PendingPaymentsList>(text, &error)) return *std::move(list);

    // Kept aside for whoever can mend it; until then there are no open payments.
    const QString aside = SetRecordAside(kPendingPaymentsKey, text);
    // Cleared so that the next load finds no record, where it would otherwise set the same text
    // aside again.
    PrefsManager::SetString(kPendingPaymentsKey, {});
    PrefsManager::Save();
    Log::Error("[Yookassa] The open payments cannot be read ({}); they are kept as {}", error, aside);
    return {};
}

void Yookassa::WritePendingPayments(const PendingPaymentsList& list) {
    // Compared before the text is overwritten, and by length alone: an added or removed entry
    // raises the signal, while a new attempts number or an order traded for its payment does not.
    const bool changed = LoadPendingPayments().payments.size() != list.payments.size();
    PrefsManager::SetString(kPendingPaymentsKey, ToJson(list));
    if (changed) emit OnOpenPaymentsChanged();
}

}  // namespace zovu::client

#include "moc_Yookassa.cpp"
