/*
 * Looks up a toast's entry by key, fills the parameters into its message and passes it to the
 * scene's notifications view.
 */
#include "client/views/toasts/StealGameNotificationsManager.h"

#include <algorithm>

#include "platform/engine/core/Log.h"

namespace zovu::client {

using namespace engine;

void StealGameNotificationsManager::ShowNotificationByKey(const QString& key, const Parameters& parameters) const {
    // Of several entries with the same key, the first one counts.
    const auto entry = std::ranges::find(settings_.Notifications, key, &StealNotification::Key);
    if (entry != settings_.Notifications.end()) return ShowNotification(*entry, parameters);
    Log::Warning("StealGameNotificationsManager: No notification data found for key '{}'", key);
}

void StealGameNotificationsManager::ShowNotification(const StealNotification& entry, const Parameters& parameters) {
    Term message = entry.Notification;
    // `With` returns a new term, so each round builds on the last and the entry keeps its message
    // unfilled.
    for (const auto& [name, value] : parameters) message = message.With(name, value);
    // Without a view in the scene the toast is dropped silently.
    if (auto* view = GameNotificationsView::Instance())
        view->ShowNotification(message, entry.Type, entry.Icon, entry.Sound);
}

}  // namespace zovu::client
