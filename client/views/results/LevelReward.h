#pragma once

#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// What a result pays: the plain reward, or the extra one with its gems for a rewarded ad.
struct LevelReward {
    int CoinsValue = 0;
    int BattlePassXPValue = 0;
    int ExtraCoinsValue = 0;
    int GemsValue = 0;
    int ExtraBattlePassXPValue = 0;
    ZOVU_RECORD(LevelReward, CoinsValue, BattlePassXPValue, ExtraCoinsValue, GemsValue, ExtraBattlePassXPValue)
};

}  // namespace zovu::client
