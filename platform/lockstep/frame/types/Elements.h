#pragma once

#include "platform/lockstep/frame/types/TypeInfo.h"

namespace zovu::lockstep {

class FrameHeap;

/// The elements of an array, a vector or a heap collection, whatever their type.
struct Elements {
    const TypeInfo& Type;
    const std::byte* Data = nullptr;
    size_t Count = 0;

    const std::byte* operator[](size_t index) const { return Data + index * Type.Size; }
};

/// `heap` may be null for a value that holds no heap collection. A collection that does not exist is empty.
Elements ElementsOf(const TypeInfo& type, const void* value, const FrameHeap* heap);

/// Frees every heap collection in the value, nested ones too, and clears their handles.
void FreeCollections(const TypeInfo& type, void* value, FrameHeap& heap);

}  // namespace zovu::lockstep
