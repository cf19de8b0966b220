#pragma once

#include <map>
#include <set>

#include "platform/relay/protocol/Basics.h"

namespace zovu::relay {

/// Compares the checksums that the peers of a match report. The relay cannot tell who is right, only who differs.
class ChecksumLedger {
public:
    /// Returns the peers with whom the reporter differs for the first time.
    std::vector<Actor> Report(Actor reporter, Tick tick, uint64_t checksum);

    /// How many peers this one differs from. A peer whose state went wrong differs from all the others.
    int DisputeCount(Actor actor) const;

    void Forget(Actor actor);
    void ForgetBefore(Tick tick);

private:
    std::map<Tick, std::map<Actor, uint64_t>> reports_;
    std::set<std::pair<Actor, Actor>> disputes_;
};

}  // namespace zovu::relay
