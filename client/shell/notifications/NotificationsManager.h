#pragma once

#include <chrono>

#include "client/shell/assets/SingletonDataAsset.h"
#include "platform/engine/text/Term.h"

namespace zovu::client {

struct Notification {
    QString Title;
    engine::Term Text;
    ZOVU_RECORD(Notification, Title, Text)
};

/// One of its notifications fires some time after the player has left.
struct NotificationsGroup {
    std::vector<Notification> NotificationsData;
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
    ZOVU_RECORD(NotificationsGroup, NotificationsData, Days, Hours, Minutes, Seconds)

    std::chrono::seconds FireTime() const;
    void Validate(const engine::JsonReader& json) const;
};

struct NotificationsSettings : SingletonDataAsset<NotificationsSettings> {
    std::vector<NotificationsGroup> Groups;
    ZOVU_RECORD(NotificationsSettings, Groups)
};

/// Schedules reminders when the application loses focus, and cancels them when it comes back.
class NotificationsManager : public QObject, public engine::Singleton<NotificationsManager> {
public:
    NotificationsManager();

    void ScheduleNotifications();
    void ScheduleNotification(const Notification& notification, std::chrono::seconds delay);
    void CancelNotifications();
};

}  // namespace zovu::client
