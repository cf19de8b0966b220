#pragma once

#include <map>

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// A scripted player's cash, booked from the events as a client books it.
class StealWallet {
public:
    explicit StealWallet(int64_t cash = 0) : cash_(cash) {}

    int64_t Cash() const { return cash_; }

    /// Books what the last tick's events say about this character.
    void Book(const SimFrame& frame, EntityHandle character);

private:
    /// What the item has earned since it arrived, or was last claimed.
    int64_t Claim(const SimFrame& frame, EntityHandle character, EntityHandle item, uint8_t slot);

    int64_t cash_;
    std::map<uint8_t, int> earningSince_;  ///< ticks, by slot
};

}  // namespace zovu::simulation
