#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zovu::lockstep {

/// A place on a frame's heap; 0 is nowhere. Offsets differ between peers and must never decide anything.
using HeapOffset = uint32_t;

struct CollectionHeader {
    uint32_t Count = 0;
    uint32_t Capacity = 0;
    uint32_t ElementSize = 0;
    HeapOffset Data = 0;
};

/// The one block of memory that holds a frame's components and collections. It never moves and holds no pointers, so
/// a copy is one memcpy. What is freed stays readable until `Reclaim`, so references outlive a removal. Every heap
/// starts on a page boundary: a copy between blocks that lie a few bytes apart modulo a page runs many times slower
/// than a memcpy on common CPUs, and where the allocator puts two heaps depends on what the process freed before.
class FrameHeap {
public:
    FrameHeap();

    void CopyFrom(const FrameHeap& other);
    void Clear();

    /// Zeroed and 8-byte aligned. Throws `SimError` when the heap is full.
    HeapOffset Allocate(size_t size);
    void Free(HeapOffset block, size_t size);
    /// Hands the freed blocks out again. Called between ticks, when nobody holds a reference.
    void Reclaim();

    template <class T>
    T* At(HeapOffset offset) const {
        return reinterpret_cast<T*>(memory_.get() + offset);
    }

    HeapOffset AllocateCollection(size_t elementSize, size_t capacity);
    /// Does nothing for offset 0.
    void FreeCollection(HeapOffset collection);
    /// Offset 0 reads as an empty collection.
    CollectionHeader& Collection(HeapOffset collection) const { return *At<CollectionHeader>(collection); }
    /// Storage for one more element. Growing moves the elements. Throws `SimError` for offset 0.
    void* AppendTo(HeapOffset collection);

    /// The bytes that a copy takes.
    size_t UsedBytes() const { return top_; }

private:
    struct PageFree {
        void operator()(std::byte* memory) const;
    };
    struct FreedBlock {
        HeapOffset Offset;
        uint32_t SizeClass;
    };
    static constexpr size_t kSizeClassCount = 128;

    std::unique_ptr<std::byte[], PageFree> memory_;
    HeapOffset top_ = 0;
    std::array<HeapOffset, kSizeClassCount> freeLists_{};
    std::vector<FreedBlock> freed_;
};

}  // namespace zovu::lockstep
