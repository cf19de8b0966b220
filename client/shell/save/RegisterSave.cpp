/*
 * Makes `ApplicationManager` known to the component registry under its own type.
 */
#include "client/shell/save/RegisterSave.h"

#include "client/shell/save/ApplicationManager.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::client {

void RegisterSave() {
    ZOVU_REGISTER_COMPONENT(ApplicationManager);
}

}  // namespace zovu::client
