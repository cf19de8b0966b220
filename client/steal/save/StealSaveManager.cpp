/*
 * Keeps the Steal progress in two ways. Balance, rebirth count and the extra slot are read from
 * the preferences on each call, while slot items and lucky blocks live in a cache that is loaded
 * at first use. Changes to the lists edit the cache and then go through SaveCache, which writes
 * both lists, flushes the preferences and raises OnUpdated. Cloud import replaces both kinds of
 * state and ends in the same save.
 */
#include "client/steal/save/StealSaveManager.h"

#include "client/shell/save/PrefsManager.h"
#include "client/shell/time/ServerTimeManager.h"
#include "client/steal/collections/PlunderpopsCollectionManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Saturate.h"
#include "platform/engine/storage/Json.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr const char* kNamespace = "Plunderpop";
constexpr const char* kLuckyBlockNamespace = "MossgrinLuckyBlock";
constexpr const char* kStarterItem = "TortosiniWatermelini";
constexpr std::int64_t kStartingBalance = 500;

// Builds the preference names: kNamespace with "_Balance" gives "Steal_Plunderpop_Balance". A
// changed part would leave existing saves under the old name.
QString Key(const char* name, const char* suffix = "") {
    return QString("Steal_") + name + suffix;
}
QString BalanceKey() {
    return Key(kNamespace, "_Balance");
}
QString RebirthCountKey() {
    return Key(kNamespace, "_RebirthCount");
}
QString AdditionalSlotKey() {
    return Key(kNamespace, "_IsAdditionalSlotPurchased");
}

// Empty text gives the default silently; text that cannot be parsed is logged and gives the
// default too.
template <class Wrapper>
Wrapper LoadList(const char* name, Wrapper defaultList) {
    const QString text = PrefsManager::GetString(Key(name));
    if (text.isEmpty()) return defaultList;
    QString error;
    const auto list = TryFromJson<Wrapper>(text, &error);
    if (!list) Log::Error("[StealSaveManager_{}] Failed to load purchased items: {}", name, error);
    return list.value_or(std::move(defaultList));
}

}  // namespace

std::int64_t StealSaveManager::GetBalance() const {
    bool valid = false;
    // The balance is kept as decimal text. Text that is no number, the empty string included,
    // yields 500, while a stored "0" remains 0.
    const std::int64_t balance = PrefsManager::GetString(BalanceKey()).toLongLong(&valid);
    return valid ? balance : kStartingBalance;
}

void StealSaveManager::SetBalance(std::int64_t balance) {
    PrefsManager::SetString(BalanceKey(), QString::number(balance));
    emit OnBalanceChanged(balance);
}

void StealSaveManager::GainBalance(std::int64_t amount) {
    SetBalance(SaturatingAdd(GetBalance(), amount));
    Log::Debug("Balance gained on {}", amount);
}

void StealSaveManager::SpendBalance(std::int64_t amount) {
    // Spending 500 from a balance of 300 leaves 0, not -200. The caller is not told of the
    // shortfall, so it has to check the price beforehand.
    SetBalance(std::max<std::int64_t>(SaturatingSubtract(GetBalance(), amount), 0));
    Log::Debug("Balance spent on {}", amount);
}

std::uint8_t StealSaveManager::GetRebirthCount() const {
    const int count = PrefsManager::GetInt(RebirthCountKey());
    // Accepts 0 to 255. A stored 256 or -1 would change its value in the cast, so 0 is returned
    // instead; the stored number stays as it is.
    if (std::in_range<std::uint8_t>(count)) return static_cast<std::uint8_t>(count);
    Log::Warning("Invalid rebirth count {} found in saved preferences. Resetting to 0.", count);
    return 0;
}

void StealSaveManager::SetRebirthCount(std::uint8_t count) {
    PrefsManager::SetInt(RebirthCountKey(), count);
    emit OnRebirthChanged(count);
}

void StealSaveManager::IncrementRebirthCount() {
    SetRebirthCount(static_cast<std::uint8_t>(GetRebirthCount() + 1));
}

std::uint8_t StealSaveManager::GetMemesCollectionsMultiplier() const {
    return PlunderpopsCollectionManager::Instance().GetMemesCollectionsMultiplier();
}

bool StealSaveManager::GetAdditionalSlotPurchased() const {
    return PrefsManager::GetInt(AdditionalSlotKey()) != 0;
}
void StealSaveManager::SetAdditionalSlotPurchased(bool isPurchased) {
    PrefsManager::SetBool(AdditionalSlotKey(), isPurchased);
}

std::optional<PurchasedSlotItemData> StealSaveManager::GetPurchasedItem(std::uint8_t slotId) {
    const PurchasedSlotItemData* item = FindItem(slotId);
    // Hands out a copy, so the caller cannot change the cache without a save.
    return item ? std::optional(*item) : std::nullopt;
}

int StealSaveManager::MemeCount(const QString& memeKey) {
    // Compares keys only, so an item marked as stolen still counts until it is removed.
    return static_cast<int>(std::ranges::count(Cache().Items, memeKey, &PurchasedSlotItemData::ItemKey));
}

void StealSaveManager::AddItem(const QString& itemKey, std::uint8_t slotId) {
    AddItem(itemKey, slotId, ServerTimeManager::Instance().ServerTimeTicks());
}

void StealSaveManager::AddItem(const QString& itemKey, std::uint8_t slotId, std::int64_t lastCoinsClaimTicks) {
    // When the slot already holds this item nothing changes, but the save and OnUpdated follow all
    // the same.
    PutItem(itemKey, slotId, lastCoinsClaimTicks);
    SaveCache();
}

void StealSaveManager::UpdateLastCoinsClaim(std::uint8_t slotId, std::int64_t ticks) {
    PurchasedSlotItemData* item = FindItem(slotId);
    if (!item) return Log::Error("[StealSaveManager_{}] No purchased item with slotId {} found.", kNamespace, slotId);
    item->LastCoinsClaimTicks = ticks;
    SaveCache();
}

void StealSaveManager::RemoveStolenMemes() {
    // Without a stolen item there is neither a write nor a signal.
    if (std::erase_if(Cache().Items, std::mem_fn(&PurchasedSlotItemData::IsStolen)) > 0) SaveCache();
}

void StealSaveManager::RemovePurchasedItem(std::uint8_t slotId) {
    // An empty slot ends the call here, before any lucky-block record is touched.
    if (std::erase_if(Cache().Items, [&](const auto& item) { return item.SlotId == slotId; }) == 0) return;
    EraseLuckyBlocks(slotId);
    SaveCache();
}

void StealSaveManager::RemoveAllPurchasedItems() {
    // Holds empty lists rather than no value: with a reset, Cache() would load the old lists again
    // and SaveCache would write them back.
    cache_ = Lists{};
    SaveCache();
}

void StealSaveManager::AddLuckyBlock(const QString& luckyBlockKey, std::uint8_t slotId, std::int64_t startOpenTime) {
    // A lucky block takes two records: an item in the slot, with claim time 0 when newly placed,
    // and an entry with its opening time.
    PutItem(luckyBlockKey, slotId, 0);
    auto& blocks = Cache().LuckyBlocks;
    // An existing entry for the slot is overwritten, so placing a block again does not add a
    // second one.
    const auto block = std::ranges::find(blocks, slotId, &PurchasedLuckyBlockData::SlotId);
    (block == blocks.end() ? blocks.emplace_back() : *block) = {slotId, startOpenTime};
    SaveCache();
}

void StealSaveManager::RemoveLuckyBlockData(std::uint8_t slotId) {
    if (EraseLuckyBlocks(slotId)) SaveCache();
}

void StealSaveManager::SaveCache() {
    // Both lists are set before the flush, and the signal comes last, so listeners find the new
    // state already stored.
    const QString items = ToJson(PurchasedSlotItemDataListWrapper{Cache().Items});
    PrefsManager::SetString(Key(kNamespace), items);
    PrefsManager::SetString(Key(kLuckyBlockNamespace), ToJson(PurchasedLuckyBlockDataListWrapper{Cache().LuckyBlocks}));
    PrefsManager::Save();
    Log::Debug("[StealSaveManager_{}] Saved {} purchased items to cache. {}", kNamespace, Cache().Items.size(), items);
    emit OnUpdated();
}

QString StealSaveManager::ExportCloudData() {
    return ToJson(StealCloudData{kNamespace, GetBalance(), GetRebirthCount(), GetAdditionalSlotPurchased(),
                                 Cache().Items, Cache().LuckyBlocks});
}

void StealSaveManager::ImportCloudData(const QString& json) {
    if (json.isEmpty()) return;
    // Parsing finishes before anything is replaced, so a failure leaves the present progress
    // intact.
    const auto data = TryFromJson<StealCloudData>(json);
    if (!data) return Log::Warning("[StealSaveManager] Failed to parse Steal cloud data");

    // Empty lists are put in place first; otherwise PutItem would load the saved items and mix
    // them with the imported ones.
    cache_ = Lists{};
    for (const auto& [itemKey, slotId, claimTicks, isStolen] : data->Items) {
        // Negative times become 0. Entries for the same slot merge: the same item at times 100 and
        // 200, the second one stolen, ends as one item with time 100 and the stolen mark. With
        // different items the later entry wins.
        PutItem(itemKey, slotId, std::max<std::int64_t>(claimTicks, 0)).IsStolen |= isStolen;
    }
    for (const auto& [slotId, startOpenTime] : data->PurchasedLuckyBlocks) {
        cache_->LuckyBlocks.push_back({slotId, std::max<std::int64_t>(startOpenTime, 0)});
    }
    SetRebirthCount(data->Rebirth);
    SetBalance(data->Balance);
    SetAdditionalSlotPurchased(data->AdditionalSlotPurchased);
    // Comes after the three setters, because they neither flush the preferences nor raise
    // OnUpdated.
    SaveCache();
}

StealSaveManager::Lists& StealSaveManager::Cache() {
    if (cache_) return *cache_;
    // Used only if no readable item list is stored. A list that was saved empty stays empty and
    // does not bring the starter back.
    const PurchasedSlotItemData starter{kStarterItem, 0, ServerTimeManager::Instance().ServerTimeTicks()};
    cache_ = {LoadList(kNamespace, PurchasedSlotItemDataListWrapper{{starter}}).PurchasedItems,
              LoadList(kLuckyBlockNamespace, PurchasedLuckyBlockDataListWrapper{}).PurchasedLuckyBlocks};
    // The starter keeps the time at which it came: otherwise every start would change the saved game.
    if (!PrefsManager::HasKey(Key(kNamespace))) {
        // Set without a flush or OnUpdated, so a mere read of the cache does not signal a change.
        PrefsManager::SetString(Key(kNamespace), ToJson(PurchasedSlotItemDataListWrapper{cache_->Items}));
    }
    Log::Debug("[StealSaveManager_{}] Loaded {} purchased items from cache.", kNamespace, cache_->Items.size());
    return *cache_;
}

// The pointer leads into the cached vector and is good only until items are added or removed.
PurchasedSlotItemData* StealSaveManager::FindItem(std::uint8_t slotId) {
    const auto item = std::ranges::find(Cache().Items, slotId, &PurchasedSlotItemData::SlotId);
    return item == Cache().Items.end() ? nullptr : &*item;
}

PurchasedSlotItemData& StealSaveManager::PutItem(const QString& itemKey, std::uint8_t slotId, std::int64_t claimTicks) {
    PurchasedSlotItemData* item = FindItem(slotId);
    // The same item keeps its claim time and stolen mark. A different one replaces the whole
    // record, which also clears the mark.
    if (item && item->ItemKey == itemKey) return *item;
    return (item ? *item : Cache().Items.emplace_back()) = {itemKey, slotId, claimTicks};
}

void StealSaveManager::SetStolen(std::uint8_t slotId, bool isStolen) {
    PurchasedSlotItemData* item = FindItem(slotId);
    if (!item) return;
    item->IsStolen = isStolen;
    SaveCache();
}

bool StealSaveManager::EraseLuckyBlocks(std::uint8_t slotId) {
    // Reports whether anything was erased and leaves the saving to the caller.
    return std::erase_if(Cache().LuckyBlocks, [&](const auto& block) { return block.SlotId == slotId; }) > 0;
}

}  // namespace zovu::client

#include "moc_StealSaveManager.cpp"
