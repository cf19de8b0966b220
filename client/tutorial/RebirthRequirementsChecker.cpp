/*
 * Compares the saved balance and memes with what the next rebirth level asks for, reading both
 * afresh on each call.
 */
#include "client/tutorial/RebirthRequirementsChecker.h"

#include "client/steal/data/StealConfigHolder.h"
#include "client/steal/save/StealSaveManager.h"
#include "simulation/schema/steal/StealRebirthConfig.h"

namespace zovu::client {

bool RebirthRequirementsChecker::AreRebirthRequirementsMet() {
    const simulation::StealRebirthConfig* config = StealConfigHolder::GetStealRebirthConfig();
    if (!config || !StealConfigHolder::GetPlunderpopSpawnConfig()) return false;
    StealSaveManager& progress = StealSaveManager::Instance();
    const simulation::RebirthLevelData* next = config->GetNextLevelRebirthData(progress.GetRebirthCount());
    if (!next || progress.GetBalance() < next->requirements.cashRequirement) return false;
    // One meme of each key is enough, even for a key listed twice, and with an empty list the cash
    // alone decides.
    return std::ranges::all_of(next->requirements.memeRequirements, [&](const std::string& key) {
        return progress.MemeCount(QString::fromStdString(key)) > 0;
    });
}

}  // namespace zovu::client
