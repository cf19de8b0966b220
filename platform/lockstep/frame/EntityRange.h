#pragma once

#include <iterator>
#include <tuple>
#include <type_traits>

#include "platform/lockstep/frame/EntityTable.h"

namespace zovu::lockstep {

/// The entities that have all these components, by ascending index, as `[entity, components...]`. Each step looks at
/// the frame as it is then, so the loop's body may create, destroy, add and remove freely.
template <class... Components>
class EntityRange {
public:
    class Iterator {
    public:
        Iterator(const EntityTable& entities, const FrameHeap& heap) : entities_(&entities), heap_(&heap) {
            SeekFrom(0);
        }

        std::tuple<EntityHandle, Components&...> operator*() const {
            return {entities_->At(index_),
                    *heap_->At<Components>(entities_->Find(*heap_, Pool<Components>(), index_))...};
        }
        Iterator& operator++() {
            SeekFrom(index_ + 1);
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return index_ == kMaxEntities; }

    private:
        template <class T>
        static int Pool() {
            return PoolOf<std::remove_const_t<T>>();
        }
        void SeekFrom(uint32_t index) {
            index_ = entities_->NextIndex(*heap_, std::array{Pool<Components>()...}, index);
        }

        const EntityTable* entities_;
        const FrameHeap* heap_;
        uint32_t index_ = 0;
    };

    EntityRange(const EntityTable& entities, const FrameHeap& heap) : first_(entities, heap) {}

    Iterator begin() const { return first_; }
    std::default_sentinel_t end() const { return {}; }

private:
    Iterator first_;
};

}  // namespace zovu::lockstep
