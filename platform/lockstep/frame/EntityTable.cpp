/*
 * Hands out entity handles and keeps, for each component type, a two-level table from entity index
 * to heap offset. A version is odd while its entity lives and even while the index is free. `Link`
 * and `Unlink` keep the bit masks of pages and pools in step with the offsets, since lookups and
 * iteration go by those masks.
 */
#include "platform/lockstep/frame/EntityTable.h"

#include <algorithm>

#include "platform/lockstep/frame/SimError.h"

namespace zovu::lockstep {

EntityHandle EntityTable::Create() {
    uint32_t index = lowestFreeBound_;
    while (index < kMaxEntities && IsAlive(versions_[index])) ++index;
    if (index == kMaxEntities) throw SimError("The frame has no room for another entity");

    // The first entity at an index has version 1, its release makes that 2, and the next entity
    // gets 3, so old handles stop matching.
    ++versions_[index];
    lowestFreeBound_ = index + 1;
    indexLimit_ = std::max(indexLimit_, index + 1);
    return At(index);
}

void EntityTable::Release(EntityHandle entity) {
    ++versions_[entity.Index];
    lowestFreeBound_ = std::min(lowestFreeBound_, entity.Index);
}

void EntityTable::Restore(EntityHandle entity) {
    versions_[entity.Index] = entity.Version;
    indexLimit_ = std::max(indexLimit_, entity.Index + 1);
}

void EntityTable::Link(FrameHeap& heap, int pool, uint32_t index, HeapOffset component) {
    Pool& entry = pools_[pool];
    if (entry.Pages == 0) entry.Pages = heap.Allocate(kPageCount * sizeof(HeapOffset));
    // Index 70 lies in page 2, at slot 6.
    HeapOffset& pageOffset = heap.At<HeapOffset>(entry.Pages)[index / kPageSize];
    if (pageOffset == 0) pageOffset = heap.Allocate(sizeof(Page));

    Page& page = *heap.At<Page>(pageOffset);
    page.Components[index % kPageSize] = component;
    page.Used |= uint32_t{1} << (index % kPageSize);
    entry.UsedPages |= uint64_t{1} << (index / kPageSize);
}

void EntityTable::Unlink(FrameHeap& heap, int pool, uint32_t index) {
    Pool& entry = pools_[pool];
    HeapOffset& pageOffset = heap.At<HeapOffset>(entry.Pages)[index / kPageSize];
    Page& page = *heap.At<Page>(pageOffset);
    page.Components[index % kPageSize] = 0;
    page.Used &= ~(uint32_t{1} << (index % kPageSize));
    if (page.Used != 0) return;

    // The bit must go along with the page, or `Find` would follow the zeroed offset.
    entry.UsedPages &= ~(uint64_t{1} << (index / kPageSize));
    heap.Free(pageOffset, sizeof(Page));
    pageOffset = 0;
}

}  // namespace zovu::lockstep
