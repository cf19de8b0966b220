#pragma once

#include <optional>
#include <vector>

#include "client/shop/Reward.h"
#include "platform/engine/storage/JsonReader.h"
#include "platform/engine/text/Term.h"

namespace zovu::client {

struct BattlePassTier {
    int XpRequired = 0;
    std::optional<Reward> FreeReward;
    std::optional<Reward> PremiumReward;
    ZOVU_RECORD(BattlePassTier, XpRequired, FreeReward, PremiumReward)
};

/// One season. A new id starts every player's progress from scratch.
struct BattlePassDatabase {
    static constexpr const char* kPath = "resources/BattlePassDatabase.json";

    QString BattlePassID;
    engine::Term SeasonName;
    QString StartDate;  // yyyy-MM-dd
    QString EndDate;
    std::vector<BattlePassTier> Tiers;  // At least one, by ascending threshold.

    ZOVU_RECORD(BattlePassDatabase, BattlePassID, SeasonName, StartDate, EndDate, Tiers)
    void Validate(const engine::JsonReader& json) const;

    /// Midnight at the start of the end date, in the ticks of the device's local time.
    std::int64_t EndTicks() const;
};

}  // namespace zovu::client
