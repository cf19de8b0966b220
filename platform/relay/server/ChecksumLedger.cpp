/*
 * Keeps the reported checksums by tick and actor, and the pairs of actors that have ever differed.
 * `Report` fills both, the queries look for majorities or the latest reports, and the two
 * forgetting methods trim them. Disputes are kept apart from the reports, so they outlast the
 * ticks that caused them.
 */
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
    // A second report for the same tick replaces the first, so an actor has one vote.
    reports[reporter] = checksum;

    std::vector<Actor> opponents;
    for (const auto& [other, otherChecksum] : reports) {
        // `minmax` orders the pair, so 5 against 2 and 2 against 5 are both stored as (2, 5).
        // `insert` succeeds only for a new pair, which keeps a lasting difference from being
        // returned at every report.
        if (otherChecksum != checksum && disputes_.insert(std::minmax(reporter, other)).second) {
            opponents.push_back(other);
        }
    }
    return opponents;
}

int ChecksumLedger::DisputeCount(Actor actor) const {
    return static_cast<int>(std::ranges::count_if(disputes_, Involves(actor)));
}

std::optional<uint64_t> ChecksumLedger::ChecksumOf(Actor actor, Tick tick) const {
    const auto reports = reports_.find(tick);
    if (reports == reports_.end()) return std::nullopt;
    const auto found = reports->second.find(actor);
    return found != reports->second.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<Agreement> ChecksumLedger::LatestOf(Actor actor) const {
    for (auto reports = reports_.rbegin(); reports != reports_.rend(); ++reports) {
        if (const auto found = reports->second.find(actor); found != reports->second.end()) {
            return Agreement{reports->first, found->second};
        }
    }
    return std::nullopt;
}

/// Only one checksum can have more than half of the votes, so the first that does is the one.
std::optional<Agreement> ChecksumLedger::AgreementAt(Tick tick, int voters) const {
    const auto reports = reports_.find(tick);
    if (reports == reports_.end()) return std::nullopt;
    for (const auto& [actor, checksum] : reports->second) {
        const auto votes = std::ranges::count(reports->second, checksum, [](const auto& each) { return each.second; });
        // The measure is those who could vote, not those who did: of 4 voters, 2 equal votes are
        // too few (4 > 4 fails) and 3 suffice.
        if (2 * votes > voters) return Agreement{tick, checksum};
    }
    return std::nullopt;
}

std::optional<Agreement> ChecksumLedger::LatestAgreement(const VoterCount& voters) const {
    // Goes from the newest tick back, since the newest may still lack reports that an older one
    // has.
    for (auto reports = reports_.rbegin(); reports != reports_.rend(); ++reports) {
        if (const auto agreement = AgreementAt(reports->first, voters(reports->first))) return agreement;
    }
    return std::nullopt;
}

std::vector<Actor> ChecksumLedger::Dissenters(const Agreement& agreement) const {
    std::vector<Actor> dissenters;
    if (const auto reports = reports_.find(agreement.AtTick); reports != reports_.end()) {
        for (const auto& [actor, checksum] : reports->second) {
            if (checksum != agreement.Checksum) dissenters.push_back(actor);
        }
    }
    return dissenters;
}

void ChecksumLedger::Forget(Actor actor) {
    // Without this, an actor who returns would keep its old dispute count, and its new differences
    // would not be returned.
    std::erase_if(disputes_, Involves(actor));
    for (auto& [tick, reports] : reports_) reports.erase(actor);
}

void ChecksumLedger::ForgetBefore(Tick tick) {
    // The given tick itself stays. A negative one, as early in a match, removes nothing.
    reports_.erase(reports_.begin(), reports_.lower_bound(tick));
}

}  // namespace zovu::relay
