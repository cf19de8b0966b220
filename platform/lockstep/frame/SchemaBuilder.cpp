/*
 * Gathers a game's types, events and callbacks into one schema. The constructor registers the
 * framework's types, and Build orders the components and numbers them. Build returns a copy, so
 * what is registered later does not reach it.
 */
#include "platform/lockstep/frame/SchemaBuilder.h"

#include <algorithm>

#include "platform/lockstep/frame/EntityOrigin.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/EntityTransform2D.h"
#include "platform/lockstep/frame/assets/EntityTemplate.h"
#include "platform/lockstep/physics/PhysicsTypes.h"

namespace zovu::lockstep {

SchemaBuilder::SchemaBuilder() {
    AddFrameworkComponents<EntityTransform, EntityTransform2D, EntityOrigin>();
    AddAssets<EntityTemplate, SimulationConfig>();
    AddPhysicsTypes(*this);
}

// The id is the index in the table. Id 3 on an empty table makes four entries, and 0 to 2 stay
// without a type.
void SchemaBuilder::AddEvent(int id, EventType type) {
    if (id >= std::ssize(schema_.Events)) schema_.Events.resize(id + 1);
    if (schema_.Events[id].Type) throw SimError(fmt::format("Two events have the id {}", id));
    schema_.Events[id] = type;
}

SimSchema SchemaBuilder::Build(decltype(SimSchema::SetPlayerInput) setPlayerInput,
                               decltype(SimSchema::CreateSystems) createSystems) {
    if (TypeIndex<ComponentFamily>::Count() > kMaxComponentTypes) throw SimError("Raise kMaxComponentTypes");

    // Framework components compare as an empty name, so they come first and keep their given
    // order. The others go by name, whatever the order of registration.
    std::ranges::stable_sort(schema_.Components, {}, [](const ComponentType& component) {
        return component.IsFramework ? std::string_view() : component.Type->Name;
    });
    // A pool without a registered component keeps -1.
    schema_.ComponentIdByPool.fill(-1);
    for (int16_t id = 0; const ComponentType& component : schema_.Components) {
        schema_.ComponentIdByPool[component.Pool] = id++;
    }
    schema_.SetPlayerInput = setPlayerInput;
    schema_.CreateSystems = createSystems;
    return schema_;
}

}  // namespace zovu::lockstep
