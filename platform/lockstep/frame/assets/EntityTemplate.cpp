/*
 * Turns authored components into byte images once, and stamps those images into a frame as often
 * as entities need them. PrototypeData::Read builds an image from content, apart from entity
 * handles and heap collections, which mean something only within a frame and are listed by offset.
 * Materialize copies the image and then fills in those places, going down into the elements of
 * collections. EntityPrototype applies this to each of its components in turn.
 */
#include "platform/lockstep/frame/assets/EntityTemplate.h"

#include <algorithm>

#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/frame/assets/AssetLoader.h"
#include "platform/lockstep/frame/types/Elements.h"

namespace zovu::lockstep {
namespace {

// Ids start at one: with two scene entities, id 2 is the last, and id 3 is logged and gives a null
// handle. An id of 0 or less means no entity and is not logged. An entity that no longer exists
// counts as unresolved.
EntityHandle ResolveEntity(const SimFrame& frame, SceneEntityId id, const MaterializeContext& context) {
    if (id <= 0) return {};
    if (id <= std::ssize(context.SceneEntities) && frame.Exists(context.SceneEntities[id - 1])) {
        return context.SceneEntities[id - 1];
    }
    frame.Log().Error("Scene entity {} resolves to nothing while {} is created", id, context.Entity);
    return {};
}

/// Whether the last element of a set or dictionary repeats the key of an earlier one.
bool LastKeyRepeats(const TypeInfo& type, const Elements& elements) {
    if (type.Kind == TypeKind::HeapList) return false;
    // The key of a set is the whole element, that of a dictionary the element's first field. Keys
    // are compared as bytes from the start of the element.
    const size_t keySize =
        type.Kind == TypeKind::HeapSet ? elements.Type.Size : elements.Type.Fields.front().Type->Size;
    for (size_t i = 0; i + 1 < elements.Count; ++i) {
        if (std::memcmp(elements[i], elements[elements.Count - 1], keySize) == 0) return true;
    }
    return false;
}

HeapOffset MaterializeCollection(SimFrame& frame, const PrototypeData::Collection& source,
                                 const MaterializeContext& context) {
    FrameHeap& heap = frame.Heap();
    const TypeInfo& elementType = source.Type->Element();
    const HeapOffset collection = heap.AllocateCollection(elementType.Size, source.Elements.size());
    for (const PrototypeData& element : source.Elements) {
        void* storage = heap.AppendTo(collection);
        element.Materialize(frame, storage, context);
        // Keys can be compared only after the element is materialized, since one may hold an
        // entity handle. Two ids that resolve to nothing both give the null handle, so the second
        // of them is dropped as a repeat.
        if (LastKeyRepeats(*source.Type, ElementsOf(*source.Type, &collection, &heap))) {
            frame.Log().Error("Entry {} repeats a key and is dropped while {} is created",
                              &element - source.Elements.data(), context.Entity);
            // The dropped element may own collections of its own, which must go while its bytes
            // can still be read. Lowering the count then leaves the slot to the next element.
            FreeCollections(elementType, storage, heap);
            --heap.Collection(collection).Count;
        }
    }
    return collection;
}

}  // namespace

PrototypeData PrototypeData::Read(const ContentValue& content, const TypeInfo& type) {
    // The image gets its full size here and must not be resized while it is read, as OffsetOf
    // measures field addresses from its start.
    PrototypeData data{.Image = std::vector<std::byte>(type.Size)};
    // Fields that the content leaves out keep the values set here.
    type.Construct(data.Image.data());
    ContentScope scope = content.Scope();
    scope.Prototype = &data;
    content.WithScope(scope).ReadInto(type, data.Image.data());
    return data;
}

void PrototypeData::Materialize(SimFrame& frame, void* result, const MaterializeContext& context) const {
    // The copy comes first because it would wipe out handles and offsets already stored. The old
    // bytes of the result are overwritten unread, so a caller must release what they own
    // beforehand.
    std::memcpy(result, Image.data(), Image.size());
    for (const EntityLink& link : Entities)
        StoreAs(Advance(result, link.Offset), ResolveEntity(frame, link.Id, context));
    for (const Collection& collection : Collections) {
        StoreAs(Advance(result, collection.Offset), MaterializeCollection(frame, collection, context));
    }
}

bool ComponentPrototype::AddToEntity(SimFrame& frame, const MaterializeContext& context) const {
    if (!frame.Exists(context.Entity)) return false;
    if (void* existing = frame.FindComponent(Type->Pool, context.Entity)) {
        // Materialize overwrites the offsets of the old collections, after which nothing could
        // free them.
        FreeCollections(*Type->Type, existing, frame.Heap());
        Data.Materialize(frame, existing, context);
        return false;
    }
    // The value is complete before it is added, so the handlers of the addition see all of it.
    const HeapOffset scratch = frame.Heap().Allocate(Data.Image.size());
    void* value = frame.Heap().At<std::byte>(scratch);
    Data.Materialize(frame, value, context);
    frame.AddComponent(Type->Pool, context.Entity, value);
    // Releases only the bytes of the scratch value, with the size they were allocated with. The
    // collections made for it are left alone, because the component now refers to them.
    frame.Heap().Free(scratch, Data.Image.size());
    return true;
}

void EntityPrototype::AddToEntity(SimFrame& frame, const MaterializeContext& context) const {
    for (const ComponentPrototype& component : Components) {
        if (!component.AddToEntity(frame, context)) {
            frame.Log().Warning("{} already had {}; its data was overwritten", context.Entity,
                                component.Type->Type->Name);
        }
    }
}

// The pointer leads into the prototype's own image, so it holds only while Components is
// unchanged.
const void* EntityPrototype::FindComponent(int pool) const {
    const auto component =
        std::ranges::find(Components, pool, [](const ComponentPrototype& each) { return each.Type->Pool; });
    return component == Components.end() ? nullptr : component->Data.Image.data();
}

void ReadContent(const ContentValue& content, EntityPrototype& prototype) {
    for (const auto& [name, fields] : content.Members()) {
        const ComponentType* type = content.Scope().Loader->Schema().FindComponent(name);
        if (!type || !type->Type->HasAuthorableList) fields.Fail("a component that content may give to an entity");
        prototype.Components.push_back({type, PrototypeData::Read(fields, *type->Type)});
    }
    std::ranges::stable_sort(prototype.Components, {}, &ComponentPrototype::Type);
}

// The scope is cut down to the loader, so an "@name" inside Components fails in MatchingNodes for
// want of a map.
void ReadContent(const ContentValue& content, EntityTemplate& entityTemplate) {
    content.ExpectKeys({"Components", "Look", "View"});
    // A template is made at run time, when the map's nodes can no longer be named.
    content.WithScope({content.Scope().Loader}).ReadOptional("Components", entityTemplate.Prototype);
    entityTemplate.Look = content.Keep("Look");
    entityTemplate.View = content.Keep("View");
}

}  // namespace zovu::lockstep
