#pragma once

#include <functional>
#include <optional>
#include <set>

#include <boost/container/flat_map.hpp>

#include "platform/relay/protocol/Basics.h"

namespace zovu::relay {

/// A checksum that more than half of the peers who could report it reported.
struct Agreement {
    Tick AtTick = 0;
    uint64_t Checksum = 0;
};

/// Compares the checksums that the peers of a match report. The relay cannot tell who is right, only who differs, and
/// whom a strict majority agrees with.
class ChecksumLedger {
public:
    /// Says how many peers could have reported a tick.
    using VoterCount = std::function<int(Tick)>;

    /// Returns the peers with whom the reporter differs for the first time.
    std::vector<Actor> Report(Actor reporter, Tick tick, uint64_t checksum);

    /// How many peers this one differs from. A peer whose state went wrong differs from all the others.
    int DisputeCount(Actor actor) const;

    std::optional<uint64_t> ChecksumOf(Actor actor, Tick tick) const;
    std::optional<Agreement> LatestOf(Actor actor) const;

    std::optional<Agreement> AgreementAt(Tick tick, int voters) const;
    std::optional<Agreement> LatestAgreement(const VoterCount& voters) const;

    /// Those who reported something else than the agreement.
    std::vector<Actor> Dissenters(const Agreement& agreement) const;

    void Forget(Actor actor);
    void ForgetBefore(Tick tick);

private:
    /// By tick, and then by actor. Flat, since every peer reports several times a second, nearly always at the end.
    boost::container::flat_map<Tick, boost::container::flat_map<Actor, uint64_t>> reports_;
    std::set<std::pair<Actor, Actor>> disputes_;
};

}  // namespace zovu::relay
