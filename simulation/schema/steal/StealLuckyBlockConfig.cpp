/*
 * Finds the definition of a lucky block and draws its content by weight. A lookup by item id first
 * asks the catalogue for the item's key, then searches the map's config by that key, and a gap at
 * either step gives null.
 */
#include "simulation/schema/steal/StealLuckyBlockConfig.h"

#include "platform/lockstep/frame/FindBy.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"

namespace zovu::simulation {

const LuckyBlockItem* StealLuckyBlockData::GetRandomLuckyBlockItem(SimRandom& random) const {
    Fixed64 total;
    for (const LuckyBlockItem& item : LuckyBlockItems) total += item.Chance;

    // Unlike the spawn draw, a tie goes to the earlier content.
    Fixed64 rest = random.Next(Fixed64(0), total);
    for (const LuckyBlockItem& item : LuckyBlockItems) {
        rest -= item.Chance;
        // With weights 1 and 3 the total is 4: a draw of 1 leaves 0 and takes the first content,
        // while 1.5 leaves 0.5, then -2.5, and takes the second.
        if (rest <= 0) return &item;
    }
    // An empty list passes both loops and ends here.
    return nullptr;
}

const StealLuckyBlockData* StealLuckyBlockConfig::GetLuckyBlock(std::string_view key) const {
    return FindBy(LuckyBlocks, &StealLuckyBlockData::Key, key);
}

const StealLuckyBlockData* StealLuckyBlockDataHelper::GetLuckyBlock(const SimFrame& frame, uint8_t id) {
    const Plunderpop* item = PlunderpopDataHelper::GetItem(frame, id);
    return item && item->ItemType == StealSlotItemType::LuckyBlock ? GetLuckyBlock(frame, item->Key) : nullptr;
}

const StealLuckyBlockData* StealLuckyBlockDataHelper::GetLuckyBlock(const SimFrame& frame, std::string_view key) {
    const auto* config = frame.FindAsset(InitDataOf(frame).StealSettings.LuckyBlockConfig);
    return config ? config->GetLuckyBlock(key) : nullptr;
}

}  // namespace zovu::simulation
