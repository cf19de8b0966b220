/*
 * Joins the next step of the rebirth ladder with the saved balance, rebirth count and meme counts
 * into one value. The requirement check then works on that copy alone, so a later change of the
 * save needs a new collection before it shows.
 */
#include "client/steal/rebirth/RebirthData.h"

#include <algorithm>

#include "client/steal/data/StealConfigHolder.h"
#include "client/steal/save/StealSaveManager.h"
#include "platform/engine/core/Log.h"
#include "simulation/schema/steal/StealRebirthConfig.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

// Cash equal to the requirement is enough. An empty meme list passes, which leaves such a level to
// cash alone.
bool RebirthData::AreRequirementsMet() const {
    return Cash >= CashRequirement &&
           std::ranges::all_of(Memes, [](const MemeData& meme) { return meme.MemeCount > 0; });
}

std::optional<RebirthData> CollectRebirthData() {
    const StealRebirthConfig* ladder = StealConfigHolder::GetStealRebirthConfig();
    if (!ladder) {
        Log::Error("[RebirthWindowController] rebirth config is null");
        return std::nullopt;
    }
    StealSaveManager& save = StealSaveManager::Instance();
    const RebirthLevelData* next = ladder->GetNextLevelRebirthData(save.GetRebirthCount());
    // Running out of levels is a normal end, so it is logged as information, while a null config
    // is an error.
    if (!next) {
        Log::Info("Rebirth ended");
        return std::nullopt;
    }

    RebirthData data{.Cash = save.GetBalance(),
                     .CashRequirement = next->requirements.cashRequirement,
                     .Rewards = {next->cashReward, next->blockTimer, next->currencyMultiplier, next->unlockedButtons}};
    for (const std::string& key : next->requirements.memeRequirements) {
        data.Memes.push_back({key, save.MemeCount(QString::fromStdString(key))});
    }
    return data;
}

}  // namespace zovu::client
