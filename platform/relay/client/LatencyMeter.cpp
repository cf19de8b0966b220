#include "platform/relay/client/LatencyMeter.h"

#include <algorithm>

namespace zovu::relay {
namespace {

constexpr size_t kSampleCount = 20;

/// Adds the sample to the window, and returns the value that the given percentage of the window stays within.
Time Percentile(std::deque<Time>& window, Time sample, size_t percent) {
    window.push_back(sample);
    if (window.size() > kSampleCount) window.pop_front();
    std::vector<Time> sorted(window.begin(), window.end());
    std::ranges::sort(sorted);
    return sorted[(sorted.size() - 1) * percent / 100];
}

}  // namespace

void LatencyMeter::Add(const message::Pong& pong, Time now) {
    roundTrip_ = Percentile(roundTrips_, now - pong.SentAt, 50);
    arrivalOffset_ = Percentile(arrivalOffsets_, pong.ArrivedAt - pong.SentAt, 85);
}

}  // namespace zovu::relay
