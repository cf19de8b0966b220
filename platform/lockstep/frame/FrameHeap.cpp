/*
 * Allocates zeroed blocks from one fixed stretch of memory and names them by offset instead of
 * pointer, so a plain byte copy of the used part duplicates the heap with its links intact.
 * `Allocate` reuses a block from the free list of its size class or else advances `top_`. `Free`
 * only queues a block, and `Reclaim` makes the queued ones available. A collection is a header
 * block that points to a data block. The empty collection occupies offset 0, so 0 can mean "none"
 * elsewhere.
 */
#include "platform/lockstep/frame/FrameHeap.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/lockstep/frame/SimError.h"

namespace zovu::lockstep {
namespace {

/// Address space only: pages that a match never touches cost nothing.
constexpr size_t kCapacity = 4 << 20;
constexpr size_t kAlignment = 8;
constexpr size_t kPageSize = 4096;
static_assert(kCapacity % kPageSize == 0, "aligned_alloc takes a multiple of the alignment");
/// Blocks up to this size fit exactly; larger ones round up to a power of two.
constexpr size_t kLargestExactSize = 768;
constexpr size_t kReservedFreedBlocks = 1024;

struct SizeClass {
    uint32_t Index;
    size_t Size;
};

// A size of 20 takes 3 units: class 3 with 24 bytes. A size of 800 needs 10 bits, which gives
// class 96 + 10 = 106 with 1024 bytes. Size 0 still gets one unit.
SizeClass ClassOf(size_t size) {
    if (size > kLargestExactSize) {
        const auto bits = static_cast<uint32_t>(std::bit_width(size - 1));
        return {static_cast<uint32_t>(kLargestExactSize / kAlignment) + bits, size_t{1} << bits};
    }
    const size_t units = std::max<size_t>(1, (size + kAlignment - 1) / kAlignment);
    return {static_cast<uint32_t>(units), units * kAlignment};
}

[[noreturn]] void ThrowFull() {
    throw SimError("The frame heap is full");
}

std::byte* AllocatePages() {
    void* memory = std::aligned_alloc(kPageSize, kCapacity);
    if (memory == nullptr) throw std::bad_alloc();
    return static_cast<std::byte*>(memory);
}

}  // namespace

void FrameHeap::PageFree::operator()(std::byte* memory) const {
    std::free(memory);
}

FrameHeap::FrameHeap() : memory_(AllocatePages()) {
    freed_.reserve(kReservedFreedBlocks);
    Clear();
}

void FrameHeap::CopyFrom(const FrameHeap& other) {
    // Bytes above `top_` may keep old contents, because `Allocate` clears each block that it hands
    // out.
    std::memcpy(memory_.get(), other.memory_.get(), other.top_);
    top_ = other.top_;
    freeLists_ = other.freeLists_;
    freed_ = other.freed_;
}

void FrameHeap::Clear() {
    top_ = 0;
    freeLists_.fill(0);
    freed_.clear();
    Allocate(sizeof(CollectionHeader));  // The empty collection at offset 0.
}

HeapOffset FrameHeap::Allocate(size_t size) {
    // This comes before `ClassOf`, whose shift would overflow for enormous sizes.
    if (size > kCapacity) ThrowFull();
    const SizeClass sizeClass = ClassOf(size);
    HeapOffset block = freeLists_[sizeClass.Index];
    if (block != 0) {
        // A free block's first bytes hold the offset of the next one in its list, so this takes
        // the head off.
        std::memcpy(&freeLists_[sizeClass.Index], At<std::byte>(block), sizeof(HeapOffset));
    } else {
        if (sizeClass.Size > kCapacity - top_) ThrowFull();
        block = top_;
        top_ += sizeClass.Size;
    }
    std::memset(At<std::byte>(block), 0, sizeClass.Size);
    return block;
}

void FrameHeap::Free(HeapOffset block, size_t size) {
    // The size must fall in the same class as the one allocated, or the block would join the wrong
    // list.
    freed_.push_back({block, ClassOf(size).Index});
}

void FrameHeap::Reclaim() {
    for (const FreedBlock& block : freed_) {
        std::memcpy(At<std::byte>(block.Offset), &freeLists_[block.SizeClass], sizeof(HeapOffset));
        freeLists_[block.SizeClass] = block.Offset;
    }
    freed_.clear();
}

HeapOffset FrameHeap::AllocateCollection(size_t elementSize, size_t capacity) {
    // `AppendTo` grows by doubling, which would never get a capacity of 0 off the ground.
    capacity = std::max<size_t>(capacity, 1);
    const HeapOffset data = Allocate(elementSize * capacity);
    const HeapOffset collection = Allocate(sizeof(CollectionHeader));
    Collection(collection) = {0, static_cast<uint32_t>(capacity), static_cast<uint32_t>(elementSize), data};
    return collection;
}

void FrameHeap::FreeCollection(HeapOffset collection) {
    if (collection == 0) return;
    const CollectionHeader& header = Collection(collection);
    Free(header.Data, size_t{header.Capacity} * header.ElementSize);
    Free(collection, sizeof(CollectionHeader));
}

void* FrameHeap::AppendTo(HeapOffset collection) {
    if (collection == 0) throw SimError("Added to a heap collection that was never allocated");
    CollectionHeader& header = Collection(collection);
    const size_t usedBytes = size_t{header.Count} * header.ElementSize;
    if (header.Count == header.Capacity) {
        // A full collection of 4 elements of 12 bytes moves from 48 bytes to 96 and gets capacity
        // 8. The header stays where it is, so the collection's offset remains valid, but earlier
        // pointers to elements still lead to the old data.
        const HeapOffset grown = Allocate(2 * usedBytes);
        std::memcpy(At<std::byte>(grown), At<std::byte>(header.Data), usedBytes);
        Free(header.Data, usedBytes);
        header.Data = grown;
        header.Capacity *= 2;
    }
    ++header.Count;
    return At<std::byte>(header.Data) + usedBytes;
}

}  // namespace zovu::lockstep
