/*
 * Checks the item catalogue when it is validated and answers lookups in it by id, key or rarity.
 * PlunderpopDataHelper wraps those lookups: the overloads that take a frame fetch the catalogue
 * through the match's init data, pass it to the overloads that take a config, and these go through
 * Require before they search. A missing catalogue therefore ends in an exception, while an unknown
 * item is just a null result that the caller must test.
 */
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"

#include <stdexcept>

#include "platform/lockstep/frame/FindBy.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/steal/StealItemComponents.h"

namespace zovu::simulation {

namespace {

// May return null, which the GetItem overloads leave to Require to report.
const PlunderpopSpawnConfig* CatalogueOf(const SimFrame& frame) {
    return frame.FindAsset(InitDataOf(frame).StealSettings.PlunderpopSpawnConfig);
}

template <class... Components>
bool HasAll(const EntityTemplate* source) {
    // A null template counts as having none of the components. The test for it comes first, so the
    // fold never dereferences null, and the fold itself stops at the first component that is
    // missing.
    return source && (source->Prototype.FindComponent(PoolOf<Components>()) && ...);
}

}  // namespace

void PlunderpopSpawnConfig::Validate(const AssetDatabase& assets) const {
    if (SpawnInterval <= 0) throw ContentError("SpawnInterval: expected a number above 0");
    for (const Plunderpop& entry : Memes) {
        // Throws, so validation stops at the first bad entry and names it by its Key.
        const auto fail = [&entry](std::string_view expected) {
            throw ContentError(
                fmt::format("Memes: {}: EntityPrototype: expected a template with {}", entry.Key, expected));
        };
        const EntityTemplate* source = assets.Find(entry.EntityPrototype);
        if (!HasAll<CharacterMover, StealItemOwnerComponent, StealItemStealComponent>(source)) {
            fail("CharacterMover, StealItemOwnerComponent and StealItemStealComponent");
        }
        // Asked of lucky blocks on top of the three components above: a Meme entry passes with
        // three, a LuckyBlock entry needs four.
        if (entry.ItemType == StealSlotItemType::LuckyBlock && !HasAll<StealLuckyBlockComponent>(source))
            fail("StealLuckyBlockComponent");
    }
}

const Plunderpop* PlunderpopSpawnConfig::GetMeme(std::string_view key) const {
    return FindBy(Memes, &Plunderpop::Key, key);
}

const Plunderpop* PlunderpopSpawnConfig::GetMemeById(uint8_t id) const {
    return FindBy(Memes, &Plunderpop::Id, id);
}

Fixed64 PlunderpopSpawnConfig::GetNotificationTimer(PlunderpopRarity rarity) const {
    const auto* row = FindBy(RarityChances, &PlunderpopRarityChance::Rarity, rarity);
    // A rarity without a row gives 0, the same value as a row that turns alerts off, so callers
    // need no separate check.
    return row ? row->NotificationTimer : 0;
}

const PlunderpopSpawnConfig& PlunderpopDataHelper::Require(const PlunderpopSpawnConfig* config) {
    if (!config) throw std::invalid_argument("config: PlunderpopSpawnConfig cannot be null");
    return *config;
}

const Plunderpop* PlunderpopDataHelper::GetItem(const PlunderpopSpawnConfig* config, uint8_t id) {
    return Require(config).GetMemeById(id);
}

const Plunderpop* PlunderpopDataHelper::GetItem(const PlunderpopSpawnConfig* config, std::string_view key) {
    return Require(config).GetMeme(key);
}

const Plunderpop* PlunderpopDataHelper::GetItem(const SimFrame& frame, uint8_t id) {
    return GetItem(CatalogueOf(frame), id);
}

const Plunderpop* PlunderpopDataHelper::GetItem(const SimFrame& frame, std::string_view key) {
    return GetItem(CatalogueOf(frame), key);
}

}  // namespace zovu::simulation
