/*
 * Recycles event records: `records_` owns them as long as the queue lives, while plain pointers
 * move between the queue and one free list per event id.
 */
#include "platform/lockstep/frame/systems/EventQueue.h"

namespace zovu::lockstep {

void EventQueue::Truncate(size_t count) {
    // The free list for this id exists, since `Push` calls `Reuse` before it queues a record.
    for (; queued_.size() > count; queued_.pop_back()) freeById_[queued_.back()->Id].push_back(queued_.back());
}

EventRecord* EventQueue::Reuse(int id) {
    if (id >= std::ssize(freeById_)) freeById_.resize(id + 1);
    std::vector<EventRecord*>& pool = freeById_[id];
    if (pool.empty()) return nullptr;
    EventRecord* record = pool.back();
    pool.pop_back();
    return record;
}

EventRecord* EventQueue::Adopt(std::unique_ptr<EventRecord> record) {
    return records_.emplace_back(std::move(record)).get();
}

}  // namespace zovu::lockstep
