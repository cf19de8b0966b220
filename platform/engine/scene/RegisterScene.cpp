/*
 * Registers the Collider and Trigger component types with the registry, one macro call for each.
 */
#include "platform/engine/scene/RegisterScene.h"

#include "platform/engine/scene/collision/Trigger.h"
#include "platform/engine/scene/content/ComponentRegistry.h"

namespace zovu::engine {

void RegisterScene() {
    ZOVU_REGISTER_COMPONENT(Collider);
    ZOVU_REGISTER_COMPONENT(Trigger);
}

}  // namespace zovu::engine
