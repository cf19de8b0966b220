/*
 * Keeps reminders pending only while the player is away. Losing the focus schedules one for each
 * configured group, picked at random from its notifications; regaining it withdraws both the
 * pending and the displayed ones. The constructor registers the channel first, because every
 * reminder is scheduled on it.
 */
#include "client/shell/notifications/NotificationsManager.h"

#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/services/Notifications.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* kChannelId = "game_channel";

services::Notifications& Device() {
    return services::Notifications::Instance();
}

}  // namespace

std::chrono::seconds NotificationsGroup::FireTime() const {
    using namespace std::chrono;
    // The four parts simply add up, so none has to stay within its unit: 1 day, 2 hours and 90
    // minutes give 86400 + 7200 + 5400 = 99000 seconds.
    return days(Days) + hours(Hours) + minutes(Minutes) + seconds(Seconds);
}

void NotificationsGroup::Validate(const JsonReader& json) const {
    // An empty group would leave the random pick in `ScheduleNotifications` nothing to choose
    // from.
    if (NotificationsData.empty()) json.Fail("at least one notification");
}

NotificationsManager::NotificationsManager() {
    if (!Device().HasPermission(kPermission)) Device().RequestPermission(kPermission);
    Device().RegisterChannel({kChannelId, "Game notifications", "Game activity notifications"});

    // An application starts with the focus, and the reminders of its last run are still pending.
    CancelNotifications();
    connect(&App(), &Application::FocusChanged, this,
            [this](bool focused) { focused ? CancelNotifications() : ScheduleNotifications(); });
}

void NotificationsManager::ScheduleNotifications() {
    for (const NotificationsGroup& group : NotificationsSettings::Instance().Groups) {
        ScheduleNotification(Random::Pick(group.NotificationsData), group.FireTime());
    }
}

void NotificationsManager::ScheduleNotification(const Notification& notification, std::chrono::seconds delay) {
    // The device wants a point in time, not a delay, so the delay counts from this call.
    Device().Schedule({.ChannelId = kChannelId,
                       .Title = notification.Title,
                       .Text = notification.Text.Text(),
                       .SmallIcon = "icon_0",
                       .LargeIcon = "icon_1",
                       .FireTime = Time::DeviceUtc() + delay});
}

void NotificationsManager::CancelNotifications() {
    Device().CancelScheduled();
    Device().CancelDisplayed();
}

}  // namespace zovu::client
