#pragma once

#include <map>
#include <set>

#include "platform/engine/async/Task.h"
#include "platform/engine/scene/SceneSingleton.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// A payment that is open on the payment endpoint: created, perhaps confirmed, not yet settled. Before the endpoint
/// has answered its creation it is an order: no payment id yet, and the order's id and request, to send again.
struct PendingPayment {
    QString paymentId;
    QString productId;
    int attempts = 0;  // status answers so far that were not final
    QString orderId;
    QString order;
    ZOVU_RECORD(PendingPayment, paymentId, productId, attempts, orderId, order)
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

    /// Whether a payment for the product is under way: from `Purchase` until it is settled or has failed.
    bool IsPaying(const QString& productId) const;

signals:
    /// The payment has succeeded. It is raised within a `PrefsManager::SaveBatch` in which the stored entry has been
    /// removed: grant the product within this call, and set `*granted`, and the removal and the grant reach the disk
    /// in the same save. Unless a listener granted it, the entry stays stored, to be settled again at the next start.
    void OnPurchaseSuccess(const QString& paymentId, const QString& productId, bool* granted);
    void OnPurchaseError(const QString& message);
    /// `IsPaying` may have changed for some product.
    void OnOpenPaymentsChanged();
    /// The buyer cancelled the product's payment on the payment page; `OnPurchaseError` follows.
    void OnPaymentCancelled(const QString& productId);

private:
    struct Bundle;
    /// Counts a purchase of its product as under way while it lives.
    class Flow;

    struct Sent;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    /// Polls every stored payment, and sends every stored order again, unless that is under way.
    void Resume();

    engine::Task<> Pay(Bundle bundle);
    /// Sends an order, and again while no answer comes.
    engine::Task<Sent> SendOrder(QByteArray order);
    /// An order stored before a restart, or whose answer never came: the endpoint answers it with the payment that it
    /// made for it, if any.
    engine::Task<> Resend(QString orderId, QString productId, QString order);
    /// What the endpoint answered to the creation.
    engine::Task<> Follow(QString answer, Bundle bundle, QString orderId);
    /// Ends an order that the endpoint answered without a payment to follow.
    void Refuse(const QString& orderId, const QString& message);
    engine::Task<> Confirm(QString paymentId, QString url, QString method, Bundle bundle, QString orderId);

    void StoreAndPoll(const QString& orderId, const QString& paymentId, const QString& productId);
    /// Stored, and saved, before the order leaves.
    void StoreOrder(const QString& orderId, const QString& productId, const QByteArray& order);
    /// Replaces the order with its payment, in one save.
    void Store(const QString& orderId, const QString& paymentId, const QString& productId);
    void DropOrder(const QString& orderId);
    /// At most one poll runs for a payment.
    void Poll(const QString& paymentId, const QString& productId);
    engine::Task<> PollStatus(QString paymentId, QString productId);
    /// Ends an open payment once: only while its entry is stored.
    void Settle(const QString& paymentId, const QString& productId, const QString& status);

    /// An unreadable list is set aside once, and reads as empty.
    PendingPaymentsList LoadPendingPayments() const;
    /// Does not save.
    void WritePendingPayments(const PendingPaymentsList& list);

    std::map<QString, engine::Task<>> polls_;
    /// The purchases between `Purchase` and their end, by product, and the orders that they are sending.
    std::map<QString, int> flows_;
    std::set<QString> sending_;
    bool started_ = false;
};

}  // namespace zovu::client
