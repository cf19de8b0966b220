/*
 * Keeps the ids of the memes that the player has had, as JSON in the preferences, and tells the
 * simulation when they cover the catalogue. Adding an item loads the record, extends it, checks
 * for completion, saves and then signals the change. `IsMemeWasOnBase` and the completion check
 * read only the copy in memory, so the record must be loaded before them.
 */
#include "client/steal/collections/PlunderpopsCollectionManager.h"

#include <algorithm>

#include "client/session/SimSession.h"
#include "client/session/ZovuSim.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Json.h"
#include "platform/engine/storage/Preferences.h"
#include "platform/lockstep/frame/assets/AssetDatabase.h"
#include "platform/lockstep/math/FixedMath.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealCommands.h"
#include "simulation/schema/steal/StealConfigs.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

// Records are stored under this key; under another one, those already saved would not be found.
constexpr const char* kKey = "Steal_MossgrinMemesCollections";
constexpr const char* kLogName = "PlunderpopsCollectionSaveManager_MossgrinMemesCollections";

// The member pointer picks which config of the running game's steal settings to look up. The
// result may be null, and the callers check it.
template <class Config>
const Config* FindMapConfig(ConfigRef<Config> StealSettings::* setting) {
    return SimSession::Instance().Assets().Find(ZovuSim::InitData().StealSettings.*setting);
}

// Only the first collection's multiplier counts as the reward.
std::optional<Fixed64> FindReward() {
    const auto* config = FindMapConfig(&StealSettings::PlunderpopsCollectionsConfig);
    if (config && !config->MemesCollections.empty()) return config->MemesCollections.front().CurrencyMultiplier;
    Log::Error("[PlunderpopsCollectionSaveManager] memesCollections config is null");
    return std::nullopt;
}

}  // namespace

void PlunderpopsCollectionManager::AddItem(std::uint8_t id) {
    LoadMemesCollectionData();
    // An id already held is not stored twice, but the completion check and the save still run.
    if (!IsMemeWasOnBase(id)) record_.UnlockedMemesIds.push_back(id);
    // The reward is looked up only for a complete record, so its error is not logged on the way
    // there.
    if (const auto reward = CheckIfAllCollectionCompleted() ? FindReward() : std::nullopt) {
        ZovuSim::Send(CommandMemeCollectionCompleted{.PlayerRef = ZovuSim::GetLocalPlayerRef(),
                                                     .CurrencyMultiplierReward = *reward});
    }
    SaveMemesCollectionsData();
}

bool PlunderpopsCollectionManager::IsMemeWasOnBase(std::uint8_t id) const {
    return std::ranges::count(record_.UnlockedMemesIds, id) > 0;
}

// A catalogue without memes counts as complete, because `all_of` is true for nothing; a missing
// catalogue does not.
bool PlunderpopsCollectionManager::CheckIfAllCollectionCompleted() const {
    const auto* catalogue = FindMapConfig(&StealSettings::PlunderpopSpawnConfig);
    if (!catalogue) {
        Log::Error("[PlunderpopsCollectionSaveManager] memes config is null");
        return false;
    }
    // Counting would not do: the record may hold memes that have since left the catalogue.
    return std::ranges::all_of(catalogue->Memes, [this](const simulation::Plunderpop& entry) {
        return entry.ItemType != StealSlotItemType::Meme || IsMemeWasOnBase(entry.Id);
    });
}

// Zero stands for an incomplete record or a missing reward. Fractions are dropped, so 2.75 gives
// 2. The clamp comes before the cast, so 300 gives 255 and does not wrap to 44.
std::uint8_t PlunderpopsCollectionManager::GetMemesCollectionsMultiplier() {
    LoadMemesCollectionData();
    if (!CheckIfAllCollectionCompleted()) return 0;
    return static_cast<std::uint8_t>(std::clamp(FloorToInt(FindReward().value_or(0)), 0, 255));
}

void PlunderpopsCollectionManager::LoadMemesCollectionData() {
    const QString text = App().Get<Preferences>().GetString(kKey);
    try {
        // No saved text means an empty record. If parsing throws, the assignment does not happen
        // and `record_` keeps what it held.
        record_ = text.isEmpty() ? MemesCollectionsSavedData() : FromJson<MemesCollectionsSavedData>(text);
    } catch (const JsonError& error) {
        Log::Error("[{}] Failed to load memes collections: {}", kLogName, error.what());
    }
    Log::Debug("[{}] loaded memes collections from cache.", kLogName);
}

void PlunderpopsCollectionManager::SaveMemesCollectionsData() {
    auto& preferences = App().Get<Preferences>();
    preferences.SetString(kKey, ToJson(record_));
    preferences.Save();
    Log::Debug("[{}] saved memes collections to cache.", kLogName);
    // The album's listener loads the record from the preferences again, so the signal has to
    // follow the write.
    emit OnUpdated();
}

}  // namespace zovu::client

#include "moc_PlunderpopsCollectionManager.cpp"
