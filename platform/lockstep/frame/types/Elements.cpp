/*
 * Finds the elements of any container through its type description, and walks a value the same way
 * to free the heap collections inside it.
 */
#include "platform/lockstep/frame/types/Elements.h"

#include "platform/lockstep/frame/FrameHeap.h"

namespace zovu::lockstep {

Elements ElementsOf(const TypeInfo& type, const void* value, const FrameHeap* heap) {
    const TypeInfo& element = type.Element();
    if (type.Kind == TypeKind::Array) return {element, static_cast<const std::byte*>(value), type.Count};
    if (type.Kind == TypeKind::Vector) return {element, type.VectorData(value), type.VectorSize(value)};

    // The value of a heap collection is only an offset; the header found there says where the
    // elements lie and how many there are.
    const CollectionHeader& collection = heap->Collection(LoadAs<HeapOffset>(value));
    return {element, heap->At<std::byte>(collection.Data), collection.Count};
}

void FreeCollections(const TypeInfo& type, void* value, FrameHeap& heap) {
    if (!type.OwnsHeapCollections) return;

    for (const FieldInfo& field : type.Fields) FreeCollections(*field.Type, Advance(value, field.Offset), heap);
    if (type.Element) {
        const Elements elements = ElementsOf(type, value, &heap);
        for (size_t i = 0; i < elements.Count; ++i) {
            FreeCollections(elements.Type, const_cast<std::byte*>(elements[i]), heap);
        }
    }
    // Comes after the walk over the elements, because they lie in this collection's storage and
    // their own handles must be read before it is freed.
    if (type.IsHeapCollection()) {
        heap.FreeCollection(LoadAs<HeapOffset>(value));
        StoreAs(value, HeapOffset{});
    }
}

}  // namespace zovu::lockstep
