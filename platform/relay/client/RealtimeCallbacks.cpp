/*
 * Holds the targets by weak references, so that a destroyed one drops out without a call to
 * Remove.
 */
#include "platform/relay/client/RealtimeCallbacks.h"

#include <algorithm>

namespace zovu::relay {

void CallbackTargets::Add(RealtimeCallbacks& target) {
    if (!Contains(target)) targets_.push_back(target.self_);
}

void CallbackTargets::Remove(RealtimeCallbacks& target) {
    std::erase_if(targets_, [&](const auto& each) { return each.lock() == target.self_; });
}

void CallbackTargets::ForEach(const std::function<void(RealtimeCallbacks&)>& call) {
    std::erase_if(targets_, [](const auto& each) { return each.expired(); });
    // The loop walks a copy, since a call may add or remove targets; Contains skips one that was
    // removed before its turn.
    for (const auto& each : std::vector(targets_)) {
        RealtimeCallbacks* target = each.expired() ? nullptr : *each.lock();
        if (target && Contains(*target)) call(*target);
    }
}

bool CallbackTargets::Contains(const RealtimeCallbacks& target) const {
    return std::ranges::any_of(targets_, [&](const auto& each) { return each.lock() == target.self_; });
}

}  // namespace zovu::relay
