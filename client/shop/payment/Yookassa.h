#pragma once

#include <map>

#include "platform/engine/async/Task.h"
#include "platform/engine/scene/SceneSingleton.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// A payment that is open on the payment endpoint: created, perhaps confirmed, not yet settled.
struct PendingPayment {
    QString paymentId;
    QString productId;
    int attempts = 0;  // status answers so far that were not final
    ZOVU_RECORD(PendingPayment, paymentId, productId, attempts)
};

struct PendingPaymentsList {
    std::vector<PendingPayment> payments;
    ZOVU_RECORD(PendingPaymentsList, payments)
};

/// Pays for a product in roubles: the payment service's screens (`services::PaymentPlugin`) give a token, the
/// payment endpoint creates the payment from it, the service's screens or a browser confirm it, and the endpoint is
/// asked until the payment has succeeded or was cancelled. Open payments are kept on the device, so that they are
/// settled after a restart, and each is settled once.
///
/// It lives on an object of the menu outside the shop, so that its polls start as soon as the menu does.
class Yookassa : public engine::Component, public engine::SceneSingleton<Yookassa> {
    Q_OBJECT

public:
    static constexpr const char* kPendingPaymentsKey = "YooKassaPendingPayments";

    /// Starts a purchase. `amount` is a text such as "149.00"; an e-mail that is empty or only white space gives
    /// the default receipt address. The product and the payment that this purchase creates stay its own, whatever
    /// later purchases or the service's answers say.
    void Purchase(QString bundleId, QString bundleTitle, QString bundleDescription, QString amount,
                  QString currencyCode, QString email);

    /// A purchase of a test product, for debugging.
    void RunTestTokenization();

    /// The open payments as stored.
    std::vector<PendingPayment> PendingPayments() const;

signals:
    /// The payment has succeeded. It is raised within a `PrefsManager::SaveBatch` in which the stored entry has been
    /// removed: grant the product within this call, and the removal and the grant reach the disk in the same save.
    void OnPurchaseSuccess(const QString& paymentId, const QString& productId);
    void OnPurchaseError(const QString& message);

private:
    struct Bundle;

    void OnCreate() override;
    void OnStart() override;

    engine::Task<> Pay(Bundle bundle);
    /// What the endpoint answered to the creation.
    engine::Task<> Follow(QString answer, Bundle bundle);
    engine::Task<> Confirm(QString paymentId, QString url, QString method, Bundle bundle);

    void StoreAndPoll(const QString& paymentId, const QString& productId);
    void Store(const QString& paymentId, const QString& productId);
    /// At most one poll runs for a payment.
    void Poll(const QString& paymentId, const QString& productId);
    engine::Task<> PollStatus(QString paymentId, QString productId);
    /// Ends an open payment once: only while its entry is stored.
    void Settle(const QString& paymentId, const QString& productId, const QString& status);

    /// An unreadable list is set aside once, and reads as empty.
    PendingPaymentsList LoadPendingPayments() const;
    /// Does not save.
    void WritePendingPayments(const PendingPaymentsList& list) const;

    std::map<QString, engine::Task<>> polls_;
};

}  // namespace zovu::client
