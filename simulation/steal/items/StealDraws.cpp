/*
 * Draws a catalogue entry in two steps, first a rarity by its chance and then an entry of that
 * rarity by its weight. Both steps use DrawWeighted, which rules rows out by a weight of 0 instead
 * of building a filtered list. Each successful step takes one number from the frame's random
 * source, so changing the number or order of draws changes later results.
 */
#include "simulation/steal/items/StealDraws.h"

#include "platform/lockstep/frame/FindBy.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/steal/StealConfigs.h"
#include "simulation/schema/steal/StealItemComponents.h"

namespace zovu::simulation {

namespace {

/// One draw. The first row whose running sum of weights exceeds it wins.
template <class Row, class WeightOf>
const Row* DrawWeighted(SimRandom& random, const std::vector<Row>& rows, WeightOf weightOf) {
    Fixed64 total;
    for (const Row& row : rows) total += weightOf(row);
    // Returns before drawing, so a table without weight uses up no random number.
    if (total <= 0) return nullptr;

    Fixed64 rest = random.Next(Fixed64(0), total);
    for (const Row& row : rows) {
        // With weights 2, 0 and 3, a draw of 1 falls to -1 at the first row, which wins. A draw of
        // 2 falls to 0, stays there at the second row and reaches -3 at the third. The strict
        // comparison keeps a row of weight 0 from winning.
        rest -= weightOf(row);
        if (rest < 0) return &row;
    }
    return nullptr;
}

}  // namespace

const Plunderpop* PlunderpopDataHelper::GetRandomStealItem(SimFrame& frame, const PlunderpopSpawnConfig* config,
                                                           const StealServerConfig* serverConfig) {
    const PlunderpopSpawnConfig& catalogue = Require(config);
    const auto* server = frame.FindSingleton<StealServerComponent>();
    // Without a server component the luck level is 0, and without a server config the chances stay
    // as they are.
    const int luck = serverConfig ? serverConfig->GetLuckMultiplier(server ? server->LuckLevel : 0) : 1;

    const auto* drawn = DrawWeighted(frame.Random(), catalogue.RarityChances, [&](const PlunderpopRarityChance& row) {
        // A rarity with no entries would leave the second draw empty-handed. With chances 50, 30
        // and 20 and nothing in the last, the others share a total of 80.
        if (!FindBy(catalogue.Memes, &Plunderpop::Rarity, row.Rarity)) return Fixed64(0);
        const bool isLucky = row.Rarity == PlunderpopRarity::Divine || row.Rarity == PlunderpopRarity::Secret;
        // Chances need not add up to 100, as the total is summed anew. A luck of 2 turns a chance
        // of 1 in 100 into 2 in 101.
        return isLucky ? row.Chance * luck : row.Chance;
    });
    return drawn ? GetRandomStealItemByRarity(frame, config, drawn->Rarity) : nullptr;
}

const Plunderpop* PlunderpopDataHelper::GetRandomStealItemByRarity(SimFrame& frame, const PlunderpopSpawnConfig* config,
                                                                   PlunderpopRarity rarity) {
    return DrawWeighted(frame.Random(), Require(config).Memes,
                        [rarity](const Plunderpop& entry) { return entry.Rarity == rarity ? entry.Weight : 0; });
}

}  // namespace zovu::simulation
