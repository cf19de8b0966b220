#pragma once

#include "client/views/toasts/StealGameNotificationsManager.h"

namespace zovu::client {

/// Does nothing in a scene without toasts.
inline void ShowStealToast(const QString& key, const StealGameNotificationsManager::Parameters& parameters = {}) {
    if (const auto* toasts = StealGameNotificationsManager::Instance()) toasts->ShowNotificationByKey(key, parameters);
}

}  // namespace zovu::client
