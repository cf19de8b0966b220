#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/lockstep/math/Fixed64.h"

namespace zovu::client {

/// What the local player's next rebirth asks and gives, and how far the player has come.
struct RebirthData {
    struct MemeData {
        std::string Key;
        /// How many the base holds; one is enough.
        int MemeCount = 0;
    };

    struct RebirthRewards {
        std::int64_t CashReward = 0;
        /// Seconds.
        lockstep::Fixed64 BlockTimer;
        lockstep::Fixed64 CurrencyMultiplier;
        std::uint8_t UnlockedButtons = 0;
    };

    bool AreRequirementsMet() const;

    std::vector<MemeData> Memes;
    std::int64_t Cash = 0;
    std::int64_t CashRequirement = 0;
    RebirthRewards Rewards;
};

/// Nothing at the top of the ladder, and without a running game.
std::optional<RebirthData> CollectRebirthData();

}  // namespace zovu::client
