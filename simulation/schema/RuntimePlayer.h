#pragma once

#include <string>
#include <vector>

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// What a client sends when its player joins. The saved progress is taken as it is sent: there is no other source.
struct RuntimePlayer {
    struct SlotsData {
        uint8_t SlotId = 0;
        std::string ItemKey;
    };
    struct LuckyBlockData {
        uint8_t SlotId = 0;
        int64_t StartOpenTime = 0;  ///< the client's clock, in ticks of 100 ns
    };

    std::string PlayerName;
    std::string BodyId;  ///< the skin, for the view side
    uint8_t RebirthCount = 0;
    uint8_t MemesCollectionsMultiplier = 0;
    std::vector<SlotsData> Slots;  ///< the items that stand in the player's base
    bool IsPurchasedAdditionalSlot = false;
    int64_t Cash = 0;
    bool Steal_IsFirstGame = false;
    std::vector<LuckyBlockData> LuckyBlocksData;

    /// A new dictionary of slot to catalogue id, without the keys that the catalogue does not know. Here and below,
    /// the later of two entries for one slot stays.
    HeapDictionary<uint8_t, uint8_t> GetSlotsData(SimFrame& frame) const;
    /// A new dictionary of slot to `StartOpenTime`.
    HeapDictionary<uint8_t, int64_t> GetLuckyBlocksData(SimFrame& frame) const;
};
ZOVU_FIELDS(RuntimePlayer::SlotsData, SlotId, ItemKey)
ZOVU_FIELDS(RuntimePlayer::LuckyBlockData, SlotId, StartOpenTime)
ZOVU_FIELDS(RuntimePlayer, PlayerName, BodyId, RebirthCount, MemesCollectionsMultiplier, Slots,
            IsPurchasedAdditionalSlot, Cash, Steal_IsFirstGame, LuckyBlocksData)

}  // namespace zovu::simulation
