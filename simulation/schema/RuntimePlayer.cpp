/*
 * Copies the lists of a player's join data into dictionaries allocated in the frame, whose handles
 * the caller stores in a component.
 */
#include "simulation/schema/RuntimePlayer.h"

#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"

namespace zovu::simulation {

HeapDictionary<uint8_t, uint8_t> RuntimePlayer::GetSlotsData(SimFrame& frame) const {
    HeapDictionary<uint8_t, uint8_t> handle;
    // Allocated before the catalogue is looked up, so a missing catalogue still yields a valid,
    // empty dictionary.
    const auto itemIds = frame.Allocate(handle);
    const auto* catalogue = frame.FindAsset(InitDataOf(frame).StealSettings.PlunderpopSpawnConfig);
    if (!catalogue) {
        frame.Log().Error("PlunderpopSpawnConfig not found in frame: {}", frame.Number());
        return handle;
    }
    for (const SlotsData& slot : Slots) {
        // Saved items are named by key, but the frame holds the catalogue's short id. An unknown
        // key leaves its slot without an entry.
        if (const Plunderpop* item = catalogue->GetMeme(slot.ItemKey)) itemIds.Set(slot.SlotId, item->Id);
    }
    return handle;
}

HeapDictionary<uint8_t, int64_t> RuntimePlayer::GetLuckyBlocksData(SimFrame& frame) const {
    HeapDictionary<uint8_t, int64_t> handle;
    const auto startTimes = frame.Allocate(handle);
    for (const LuckyBlockData& block : LuckyBlocksData) startTimes.Set(block.SlotId, block.StartOpenTime);
    return handle;
}

}  // namespace zovu::simulation
