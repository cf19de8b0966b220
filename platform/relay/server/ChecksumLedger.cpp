#include "platform/relay/server/ChecksumLedger.h"

#include <algorithm>

namespace zovu::relay {
namespace {

auto Involves(Actor actor) {
    return [actor](const std::pair<Actor, Actor>& pair) { return pair.first == actor || pair.second == actor; };
}

}  // namespace

std::vector<Actor> ChecksumLedger::Report(Actor reporter, Tick tick, uint64_t checksum) {
    auto& reports = reports_[tick];
    reports[reporter] = checksum;

    std::vector<Actor> opponents;
    for (const auto& [other, otherChecksum] : reports) {
        if (otherChecksum != checksum && disputes_.insert(std::minmax(reporter, other)).second) {
            opponents.push_back(other);
        }
    }
    return opponents;
}

int ChecksumLedger::DisputeCount(Actor actor) const {
    return static_cast<int>(std::ranges::count_if(disputes_, Involves(actor)));
}

void ChecksumLedger::Forget(Actor actor) {
    std::erase_if(disputes_, Involves(actor));
    for (auto& [tick, reports] : reports_) reports.erase(actor);
}

void ChecksumLedger::ForgetBefore(Tick tick) {
    reports_.erase(reports_.begin(), reports_.lower_bound(tick));
}

}  // namespace zovu::relay
