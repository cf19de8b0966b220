/*
 * Carries out the changes to a frame's entities, components and systems that need the schema or
 * raise signals. Components live on the frame's heap, and the entity table links each one to its
 * entity by offset. Adding links and fills a component before its signal goes out, while removal
 * unlinks it first. Handlers run inside these calls and may change the frame again, so the order
 * of the steps matters.
 */
#include "platform/lockstep/frame/SimFrame.h"

#include "platform/lockstep/frame/EntityOrigin.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/assets/EntityTemplate.h"
#include "platform/lockstep/frame/types/Elements.h"

namespace zovu::lockstep {

// The globals are the heap's first allocation, so frames with the same layout have them at the
// same offset. CopyFrom relies on this and leaves the offset alone.
SimFrame::SimFrame(Simulation& simulation)
    : simulation_(simulation), layout_(simulation.Schema().Globals), globals_(heap_.Allocate(layout_.Type->Size)) {
    layout_.Type->Construct(heap_.At<std::byte>(globals_));
}

void SimFrame::CopyFrom(const SimFrame& other) {
    number_ = other.number_;
    isVerified_ = other.isVerified_;
    entities_ = other.entities_;
    heap_.CopyFrom(other.heap_);
    players_ = other.players_;
}

EntityHandle SimFrame::Create(ConfigRef<EntityTemplate> source) {
    const EntityPrototype& prototype = Asset(source).Prototype;
    const EntityHandle entity = Create();
    // Added only when the prototype brings none, because Add would keep a default that is already
    // there.
    if (!prototype.FindComponent(PoolOf<EntityTransform>())) Add<EntityTransform>(entity);
    Add(entity, EntityOrigin{source});
    prototype.AddToEntity(*this, {entity, {&entity, 1}});
    return entity;
}

void SimFrame::Destroy(EntityHandle entity) {
    // A handler of one removal may add a component back, or destroy the entity itself.
    const std::vector<ComponentType>& types = simulation_.Schema().Components;
    // Passes repeat until one removes nothing. If removing A makes a handler add B, which this
    // pass has already gone by, the next pass takes B.
    for (bool removedAny = Exists(entity); removedAny;) {
        removedAny = false;
        for (auto type = types.rbegin(); type != types.rend(); ++type)
            removedAny |= RemoveComponent(type->Pool, entity);
    }
    if (Exists(entity)) entities_.Release(entity);
}

void* SimFrame::AddComponent(int pool, EntityHandle entity, const void* value) {
    if (void* existing = FindComponent(pool, entity)) return existing;

    const ComponentType& type = simulation_.Schema().ComponentOfPool(pool);
    if (!Exists(entity)) throw SimError(fmt::format("Added {} to {}, which does not exist", type.Type->Name, entity));
    // The value is in place before the signal, so handlers see the finished component.
    void* component = std::memcpy(Emplace(type, entity), value, type.Type->Size);
    type.RaiseAdded(*this, entity, component);
    return component;
}

bool SimFrame::RemoveComponent(int pool, EntityHandle entity) {
    void* component = FindComponent(pool, entity);
    if (!component) return false;

    const ComponentType& type = simulation_.Schema().ComponentOfPool(pool);
    // The offset must be read before Unlink drops it. The freed block stays readable until the
    // heap's Reclaim, so the handlers and FreeCollections can still use the component, while a
    // lookup by a handler no longer finds it and a nested removal does nothing.
    heap_.Free(entities_.Find(heap_, pool, entity.Index), type.Type->Size);
    entities_.Unlink(heap_, pool, entity.Index);
    type.RaiseRemoved(*this, entity, component);
    FreeCollections(*type.Type, component, heap_);
    return true;
}

void* SimFrame::Emplace(const ComponentType& type, EntityHandle entity) {
    const HeapOffset offset = heap_.Allocate(type.Type->Size);
    entities_.Link(heap_, type.Pool, entity.Index, offset);
    return heap_.At<std::byte>(offset);
}

void SimFrame::ThrowMissing(int pool, EntityHandle entity) const {
    throw SimError(fmt::format("Entity {} has no {}", entity, simulation_.Schema().ComponentOfPool(pool).Type->Name));
}

void SimFrame::DisableSystem(const std::type_info& type) {
    const std::optional<size_t> index = simulation_.Systems().IndexOf(type);
    if (!index) return Log().Error("System '{0}' is not in the system list", ClassName(type));
    if (!EnabledSystems().IsSet(*index)) return;

    // Cleared before the call, so signals raised from OnDisabled skip this system and disabling it
    // again there returns early.
    EnabledSystems().Clear(*index);
    simulation_.Systems()[*index].OnDisabled(*this);
}

bool SimFrame::IsSystemEnabled(const std::type_info& type) const {
    // A type that is not in the system list counts as disabled, without an error line.
    const std::optional<size_t> index = simulation_.Systems().IndexOf(type);
    return index && EnabledSystems().IsSet(*index);
}

}  // namespace zovu::lockstep
