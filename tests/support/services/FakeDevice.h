/*
 * Stands in for the device's notifications, payment screens, review prompt and system shell by
 * keeping calls in public fields. Calls are recorded at once, and the ones that return a task
 * answer in a later frame with the field's value as it was at the call.
 */
#pragma once

#include "platform/services/Notifications.h"
#include "platform/services/PaymentPlugin.h"
#include "platform/services/Review.h"
#include "platform/services/SystemShell.h"
#include "tests/support/services/Fake.h"

namespace zovu::services {

class FakeNotifications : public Fake<Notifications, FakeNotifications> {
public:
    bool HasPermission(const QString& permission) const override { return Granted.contains(permission); }
    // Grants whatever is asked, so a refusal can't be played here; asking twice lists the
    // permission twice.
    void RequestPermission(const QString& permission) override { Granted.append(permission); }
    void RegisterChannel(const NotificationChannel& channel) override { Channels.push_back(channel); }
    void Schedule(const ScheduledNotification& notification) override { Scheduled.push_back(notification); }
    // `Scheduled` thus holds what is still pending, not all that was ever scheduled.
    void CancelScheduled() override { Scheduled.clear(); }
    void CancelDisplayed() override {}

    QStringList Granted;
    std::vector<NotificationChannel> Channels;
    std::vector<ScheduledNotification> Scheduled;
};

class FakePaymentPlugin : public Fake<PaymentPlugin, FakePaymentPlugin> {
public:
    engine::Task<QString> StartTokenization(QString request) override {
        Tokenizations.append(request);
        return Answer(TokenizationAnswer);
    }

    engine::Task<QString> StartConfirmation(QString request) override {
        Confirmations.append(request);
        return Answer(ConfirmationAnswer);
    }

    QString TokenizationAnswer = R"({"status":true,"result":{"token":"token","paymentMethodType":"BANK_CARD"}})";
    // The default status is false here and true for tokenization. Both answers are handed over as
    // raw JSON text, so a test may also set a malformed one.
    QString ConfirmationAnswer = R"({"status":false})";

    QStringList Tokenizations;
    QStringList Confirmations;
};

class FakeReview : public Fake<Review, FakeReview> {
public:
    engine::Task<ReviewResult> RequestFlow() override { return Answer(RequestResult); }
    engine::Task<ReviewResult> LaunchFlow() override { return Answer(LaunchResult); }

    // Both steps succeed by default, and each can be made to fail on its own.
    ReviewResult RequestResult{.IsSuccessful = true};
    ReviewResult LaunchResult{.IsSuccessful = true};
};

class FakeSystemShell : public Fake<SystemShell, FakeSystemShell> {
public:
    void OpenUrl(const QString& url) override { OpenedUrls.append(url); }
    void CopyToClipboard(const QString& text) override { Clipboard = text; }
    void Share(const QString& chooserTitle, const QString& subject, const QString& text) override {
        // Every share is kept, but only the title of the latest.
        Shared.emplace_back(subject, text);
        ShareTitle = chooserTitle;
    }

    QStringList OpenedUrls;
    QString Clipboard;
    std::vector<std::pair<QString, QString>> Shared;
    QString ShareTitle;
};

}  // namespace zovu::services
