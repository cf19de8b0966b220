/*
 * Registers the toast components by type; the manager's header also brings in that of the view.
 */
#include "client/views/toasts/RegisterToasts.h"

#include "client/views/toasts/StealGameNotificationsManager.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

void RegisterToasts() {
    ZOVU_REGISTER_COMPONENT(GameNotificationsView);
    ZOVU_REGISTER_COMPONENT(StealGameNotificationsManager);
}

}  // namespace zovu::client
