#pragma once

#include <array>
#include <bit>

#include "platform/lockstep/frame/EntityHandle.h"
#include "platform/lockstep/frame/FrameHeap.h"
#include "platform/lockstep/frame/types/TypeIndex.h"

namespace zovu::lockstep {

struct ComponentFamily;

template <class T>
int PoolOf() {
    return TypeIndex<ComponentFamily>::Of<T>;
}

inline constexpr int kMaxComponentTypes = 192;

/// Which entities exist, and where on the heap their components lie. A new entity takes the lowest free index and
/// iteration goes by index, so neither depends on anything that a snapshot leaves out.
class EntityTable {
public:
    bool Exists(EntityHandle entity) const {
        return entity.Index < kMaxEntities && versions_[entity.Index] == entity.Version && IsAlive(entity.Version);
    }
    /// The entity at this index, which need not exist.
    EntityHandle At(uint32_t index) const { return {index, versions_[index]}; }
    /// No entity has ever had an index from here on.
    uint32_t IndexLimit() const { return indexLimit_; }

    /// Throws `SimError` when every index is taken.
    EntityHandle Create();
    void Release(EntityHandle entity);
    /// Puts back what `At` gave, when a snapshot is read.
    void Restore(EntityHandle entity);

    /// The component of the entity at this index, or 0.
    HeapOffset Find(const FrameHeap& heap, int pool, uint32_t index) const {
        const Pool& entry = pools_[pool];
        if (!((entry.UsedPages >> (index / kPageSize)) & 1)) return 0;
        return PageOf(heap, entry, index / kPageSize).Components[index % kPageSize];
    }
    void Link(FrameHeap& heap, int pool, uint32_t index, HeapOffset component);
    void Unlink(FrameHeap& heap, int pool, uint32_t index);

    /// The lowest index from `from` on whose entity is in all these pools, or `kMaxEntities`.
    template <size_t N>
    uint32_t NextIndex(const FrameHeap& heap, const std::array<int, N>& pools, uint32_t from) const {
        if (from >= kMaxEntities) return kMaxEntities;
        uint64_t pages = ~uint64_t{0} << (from / kPageSize);
        for (const int pool : pools) pages &= pools_[pool].UsedPages;

        for (; pages != 0; pages &= pages - 1) {
            const uint32_t page = std::countr_zero(pages);
            uint32_t used = page == from / kPageSize ? ~uint32_t{0} << (from % kPageSize) : ~uint32_t{0};
            for (const int pool : pools) used &= PageOf(heap, pools_[pool], page).Used;
            if (used != 0) return page * kPageSize + std::countr_zero(used);
        }
        return kMaxEntities;
    }

private:
    static constexpr uint32_t kPageSize = 32;
    static constexpr uint32_t kPageCount = kMaxEntities / kPageSize;
    static_assert(kPageCount <= 64);

    struct Page {
        uint32_t Used;
        std::array<HeapOffset, kPageSize> Components;
    };
    struct Pool {
        uint64_t UsedPages = 0;
        HeapOffset Pages = 0;  ///< `kPageCount` offsets, allocated with the type's first component
    };

    static bool IsAlive(uint32_t version) { return version % 2 == 1; }
    static Page& PageOf(const FrameHeap& heap, const Pool& pool, uint32_t page) {
        return *heap.At<Page>(heap.At<HeapOffset>(pool.Pages)[page]);
    }

    std::array<Pool, kMaxComponentTypes> pools_{};
    std::array<uint32_t, kMaxEntities> versions_{};
    uint32_t indexLimit_ = 0;
    uint32_t lowestFreeBound_ = 0;  ///< every index below is taken
};

}  // namespace zovu::lockstep
