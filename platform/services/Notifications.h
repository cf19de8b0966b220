/*
 * Plain descriptions of a channel and of a notification, and the abstract singleton that takes
 * them. A notification names its channel by id.
 */
#pragma once

#include <chrono>

#include "platform/engine/core/Application.h"

namespace zovu::services {

struct NotificationChannel {
    QString Id;
    QString Name;
    QString Description;
    int Importance = 3;
};

struct ScheduledNotification {
    QString ChannelId;
    QString Title;
    QString Text;
    QString SmallIcon;
    QString LargeIcon;
    // A moment on the system's wall clock, not a delay from now.
    std::chrono::system_clock::time_point FireTime;
};

/// The device's local notifications.
class Notifications : public QObject, public engine::Singleton<Notifications> {
public:
    virtual bool HasPermission(const QString& permission) const = 0;
    // Returns no answer; HasPermission tells what is granted.
    virtual void RequestPermission(const QString& permission) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const ScheduledNotification& notification) = 0;
    virtual void CancelScheduled() = 0;
    virtual void CancelDisplayed() = 0;
};

}  // namespace zovu::services
