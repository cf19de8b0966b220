/*
 * Builds the map's entities in two passes: the first creates the handles, and the second gives
 * each entity its world pose, its origin and its prototype's components.
 */
#include "platform/lockstep/frame/systems/SceneEntitiesSystem.h"

#include "platform/lockstep/frame/EntityOrigin.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/frame/assets/SceneMap.h"

namespace zovu::lockstep {

void SceneEntitiesSystem::OnInit(SimFrame& frame) {
    const SceneMap& map = frame.Map();

    // All exist before any is filled, since they refer to one another.
    std::vector<EntityHandle> entities(map.Entities.size());
    for (EntityHandle& entity : entities) entity = frame.Create();

    for (size_t slot = 0; slot < entities.size(); ++slot) {
        const SceneEntity& source = map.Entities[slot];
        frame.Add(entities[slot], map.Nodes[source.Node].Pose);
        frame.Add(entities[slot], EntityOrigin{source.Template, source.Node});
        // The whole handle list goes along; position i in it belongs to `map.Entities[i]`.
        source.Prototype.AddToEntity(frame, {entities[slot], entities});
    }
}

}  // namespace zovu::lockstep
