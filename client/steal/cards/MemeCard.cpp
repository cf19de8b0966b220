/*
 * Builds what a window shows of an item by joining three sources on its key and rarity: the game's
 * catalogue, the display data and the rarity table.
 */
#include "client/steal/cards/MemeCard.h"

#include "client/steal/data/RarityConfigSO.h"
#include "client/steal/data/StealConfigHolder.h"
#include "client/steal/data/StealDataSO.h"
#include "platform/engine/core/Log.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

std::optional<MemeCard> FindMemeCard(std::string_view key, std::string_view window) {
    const PlunderpopSpawnConfig* catalogue = StealConfigHolder::GetPlunderpopSpawnConfig();
    const simulation::Plunderpop* entry = catalogue ? catalogue->GetMeme(key) : nullptr;
    const StealData* data = StealDataSO::Instance().GetPlunderpop(key);
    // A missing catalogue ends here too, with the same warning as an unknown key.
    if (!entry || !data) {
        Log::Warning("[{}] Data about {} not found", window, key);
        return std::nullopt;
    }

    // Grey and an empty rarity text remain when the rarity has no mapping, so such an item still
    // gets a card.
    MemeCard card{.Title = data->Title, .Model = data->Model, .Color = Qt::gray};
    if (const RarityMapping* rarity = RarityConfigSO::Instance().GetRarityData(entry->Rarity)) {
        card.Rarity = rarity->LocalizedString;
        card.Color = rarity->Color;
    }
    return card;
}

}  // namespace zovu::client

#include "moc_MemeCard.cpp"
