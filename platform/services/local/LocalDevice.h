#pragma once

#include <QPointer>

#include "platform/engine/scene/SceneObject.h"
#include "platform/services/Notifications.h"
#include "platform/services/Review.h"
#include "platform/services/SystemShell.h"

namespace zovu::services {

/// Shows a notification as a banner in the game's window, and so only while the game still runs.
class LocalNotifications final : public Notifications {
public:
    bool HasPermission(const QString&) const override { return true; }
    void RequestPermission(const QString&) override {}
    void RegisterChannel(const NotificationChannel& channel) override { channels_.append(channel.Id); }
    void Schedule(const ScheduledNotification& notification) override;
    void CancelScheduled() override;
    void CancelDisplayed() override;

private:
    engine::Task<> ShowWhenDue(ScheduledNotification notification);

    QStringList channels_;
    std::vector<engine::Task<>> scheduled_;
    QPointer<engine::SceneObject> displayed_;
};

/// Asks for stars, once on a device.
class LocalReview final : public Review {
public:
    engine::Task<ReviewResult> RequestFlow() override;
    engine::Task<ReviewResult> LaunchFlow() override;
};

/// Shows a link or a text to share in a dialog, from which the player can open or copy it.
class LocalSystemShell final : public SystemShell {
public:
    void OpenUrl(const QString& url) override { OfferUrl(url); }
    void CopyToClipboard(const QString& text) override;
    void Share(const QString& chooserTitle, const QString& subject, const QString& text) override;

private:
    engine::Task<> OfferUrl(QString url);
    engine::Task<> OfferText(QString title, QString text);
};

}  // namespace zovu::services
