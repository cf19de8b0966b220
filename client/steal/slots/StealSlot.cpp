/*
 * Keeps one base slot in step with the save and runs its income label. SetSlotConfiguration
 * registers the slot under its base and index, InitializeSlot takes over what already stands
 * there, and later changes arrive through OnSlotChanged. For the local player these lead to one of
 * three Store methods, which write the record and start or stop earning. While income_ is set, a
 * routine redraws the label each second. ClaimCoins pays from the saved record and then moves the
 * label's times along.
 */
#include "client/steal/slots/StealSlot.h"

#include "client/session/ZovuSim.h"
#include "client/shell/audio/AudioSystem.h"
#include "client/shell/time/ServerTimeManager.h"
#include "client/steal/collections/PlunderpopsCollectionManager.h"
#include "client/steal/save/StealSaveManager.h"
#include "client/steal/slots/Earnings.h"
#include "client/steal/slots/IncomeMultiplier.h"
#include "client/steal/slots/StealSlotEventListener.h"
#include "client/steal/slots/StealSlotView.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "platform/engine/scene/content/Prefab.h"
#include "platform/engine/storage/Ticks.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealBaseComponents.h"
#include "simulation/schema/steal/StealBaseEvents.h"
#include "simulation/schema/steal/StealItemComponents.h"
#include "simulation/schema/steal/StealItemEvents.h"
#include "simulation/schema/steal/StealLuckyBlockConfig.h"
#include "simulation/steal/items/StealSlotItemHelper.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

std::int64_t Now() {
    return ServerTimeManager::Instance().ServerTimeTicks();
}

/// The catalogue entry of an item that stands in a slot; null for any other entity.
const simulation::Plunderpop* FindPlacedEntry(const SimFrame& frame, EntityHandle item) {
    const auto* state = frame.Find<StealSlotItemComponent>(item);
    const bool isPlaced = state && state->State == StealSlotItemState::BaseReached;
    return isPlaced ? StealSlotItemHelper::EntryOf(frame, item) : nullptr;
}

// Null counts as no meme, so callers that must tell an empty slot from a lucky block check for
// null first.
bool IsMeme(const simulation::Plunderpop* entry) {
    return entry && entry->ItemType == StealSlotItemType::Meme;
}

}  // namespace

// The listener must exist by now, as it is used without a check. The old place is given up before
// the fields change, since its key is built from them.
void StealSlot::SetSlotConfiguration(std::uint8_t slotIndex, EntityHandle baseRef) {
    StealSlotEventDispatcher& dispatcher = StealSlotEventListener::Instance()->Dispatcher;
    dispatcher.UnregisterSlot(baseRef_, slotIndex_);
    slotIndex_ = slotIndex;
    baseRef_ = baseRef;
    dispatcher.RegisterSlot(*this, baseRef_, slotIndex_);
}

void StealSlot::OnDestroy() {
    // On teardown the listener may already be gone, and there is then nothing to leave.
    if (auto* listener = StealSlotEventListener::Instance()) listener->Dispatcher.UnregisterSlot(baseRef_, slotIndex_);
}

// Visibility and multiplier are set for every base, but earning starts only in the local player's.
// No item is added to the save here: a meme without a record earns nothing.
void StealSlot::InitializeSlot(const SimFrame& frame, const StealBaseComponent& base, const StealSlotData& slot) {
    ToggleSlotVisibility(slot.IsEnabled);
    UpdateMultiplier(base.Owner);
    const simulation::Plunderpop* entry = FindPlacedEntry(frame, slot.ItemRef);
    if (!entry || !ZovuSim::IsLocalPlayer(base.Owner, frame)) return;
    holdsLuckyBlock_ = !IsMeme(entry);
    if (IsMeme(entry)) StartEarning(slot.ItemRef, *entry);
}

void StealSlot::ToggleSlotVisibility(bool isVisible) {
    Object().Require<ModelRenderer>().SetEnabled(isVisible);
}

void StealSlot::UpdateMultiplier(EntityHandle owner) {
    // Without a multiplier the last one stays. It begins at 0, so nothing is earned until one is
    // known.
    multiplier_ = IncomeMultiplierOf(*ZovuSim::Verified(), owner).value_or(multiplier_);
}

void StealSlot::OnSlotChanged(const EventOnStealBaseSlotChanged& event) {
    // A base is also emptied when its owner leaves the match, who must keep all that stood in it.
    const SimFrame& frame = *ZovuSim::Verified();
    const bool isStillOwner = frame.Get<StealBaseComponent>(baseRef_).Owner == event.OwnerEntRef;
    if (!isStillOwner || !ZovuSim::IsLocalPlayer(event.OwnerEntRef, frame)) return;

    if (!event.NewItemRef) return StoreEmptySlot(frame);
    const simulation::Plunderpop* entry = FindPlacedEntry(frame, event.NewItemRef);
    // An item that has not yet reached the base has no placed entry, and the save stays as it is.
    if (!entry) return;
    holdsLuckyBlock_ = !IsMeme(entry);
    if (holdsLuckyBlock_) return StoreLuckyBlock(frame, event.NewItemRef);
    StoreMeme(event.NewItemRef, *entry);
}

void StealSlot::StoreEmptySlot(const SimFrame& frame) {
    StopEarning();
    // An opened block's content overwrites its record in the next event, so no save ever has neither of the two.
    const EntityHandle successor = frame.Resolve(frame.Get<StealBaseComponent>(baseRef_).Slots)[slotIndex_].ItemRef;
    // The flag is cleared in either case. The record survives only if a block stood here and a
    // meme now stands in its place; a block that left in another way loses its record like any
    // other item.
    if (std::exchange(holdsLuckyBlock_, false) && IsMeme(FindPlacedEntry(frame, successor))) return;
    StealSaveManager::Instance().RemovePurchasedItem(slotIndex_);
}

void StealSlot::StoreLuckyBlock(const SimFrame& frame, EntityHandle item) {
    // A block earns nothing, so income from an earlier meme ends even if the lookups below find
    // nothing to store.
    StopEarning();
    const StealLuckyBlockData* definition =
        StealLuckyBlockDataHelper::GetLuckyBlock(frame, frame.Get<StealSlotItemComponent>(item).ItemId);
    const auto* block = frame.Find<StealLuckyBlockComponent>(item);
    if (!definition || !block) return;
    StealSaveManager::Instance().AddLuckyBlock(QString::fromStdString(definition->Key), slotIndex_,
                                               block->StartOpenTime);
}

void StealSlot::StoreMeme(EntityHandle item, const simulation::Plunderpop& meme) {
    // The record must be written before StartEarning, which reads it back and gives up without
    // one.
    StealSaveManager::Instance().AddItem(QString::fromStdString(meme.Key), slotIndex_);
    PlunderpopsCollectionManager::Instance().AddItem(meme.Id);
    // A repeated event for the same item must not restart the income: that would move OfflineUntil
    // to now and count this match's earnings as offline ones.
    if (!income_ || income_->Item != item) StartEarning(item, meme);
}

// Income keeps a pointer to the catalogue entry, not a copy, so the entry must outlive it.
void StealSlot::StartEarning(EntityHandle item, const simulation::Plunderpop& meme) {
    StealSaveManager& store = StealSaveManager::Instance();
    const auto record = store.GetPurchasedItem(slotIndex_);
    if (!record) return;
    // Zero marks a record whose cash has never begun to pile up; its time starts now, also in the
    // save.
    const bool hasClaimTime = record->LastCoinsClaimTicks != 0;
    if (!hasClaimTime) store.UpdateLastCoinsClaim(slotIndex_, Now());
    // All that piled up before this moment counts as offline. With a last claim an hour ago, the
    // offline part stays at one hour's cash while the total goes on growing.
    income_ = {item, &meme, hasClaimTime ? record->LastCoinsClaimTicks : Now(), Now()};
    // A routine that still runs picks up the new income by itself; a second one would only double
    // the updates.
    if (!displayUpdates_.IsRunning()) displayUpdates_ = UpdateCoinsDisplayRepeating();
}

void StealSlot::StopEarning() {
    // Income is cleared before the redraw, which then sets an existing label to zero and makes no
    // new one.
    income_.reset();
    displayUpdates_.Stop();
    UpdateCoinsDisplay();
}

void StealSlot::OnCoinsClaimRequested(const EventOnPlunderpopCoinsClaimRequested& event) {
    if (!ZovuSim::IsLocalPlayer(event.playerRef)) return;
    Log::Info("Meme coins claim requested, slot: {}", slotIndex_);
    ClaimCoins();
}

// Pays for the time since the record's last claim. The record decides both the item and the
// period; income_ only has to be present.
void StealSlot::ClaimCoins() {
    if (!income_) return Log::Info("[StealSlot] Last claimed is null!");
    StealSaveManager& store = StealSaveManager::Instance();
    const auto record = store.GetPurchasedItem(slotIndex_);
    if (!record) return Log::Error("[StealSlot] meme does not exist in the slot {}", slotIndex_);
    const simulation::Plunderpop* meme =
        PlunderpopDataHelper::GetItem(*ZovuSim::Verified(), record->ItemKey.toStdString());
    if (!meme) return;
    // Read once, so that the paid period ends exactly where the next one begins.
    const std::int64_t now = Now();
    // A record without a start time is given one and pays nothing yet.
    if (record->LastCoinsClaimTicks == 0) return store.UpdateLastCoinsClaim(slotIndex_, now);
    // Less than a second since the last claim pays nothing and leaves the record alone, so that
    // time still counts for the next claim. A claim time in the future is turned away as well.
    if (record->LastCoinsClaimTicks > now - engine::kTicksPerSecond) return;

    // The second of these saves both.
    store.GainBalance(Earnings(record->LastCoinsClaimTicks, now, meme->CoinsPerSecond, multiplier_));
    store.UpdateLastCoinsClaim(slotIndex_, now);
    // With both times equal the offline part falls to zero, and the label starts afresh.
    income_->LastClaimed = income_->OfflineUntil = now;
    UpdateCoinsDisplay();
    AudioSystem::Play(SoundType::CashSoundEffect);
    // view_ is set by now, because UpdateCoinsDisplay makes the label whenever there is income.
    ParticleSystem::Spawn("CashBurst", view_->Object().Position());
}

void StealSlot::UpdateCoinsDisplay() {
    if (!income_) return view_ ? view_->SetData(0, 0) : void();
    if (!view_) view_ = &Instantiate("steal/SlotLabel", &Object()).Require<StealSlotView>();
    const auto earnedUntil = [this](std::int64_t ticks) {
        return Earnings(income_->LastClaimed, ticks, income_->Meme->CoinsPerSecond, multiplier_);
    };
    // Both amounts start at the last claim; the first therefore includes the offline part, and the
    // two are not to be added.
    view_->SetData(earnedUntil(Now()), earnedUntil(income_->OfflineUntil));
}

Routine StealSlot::UpdateCoinsDisplayRepeating() {
    while (true) {
        // The wait comes first, so a new income shows up to a second after it starts.
        co_await Wait::Seconds(1);
        UpdateCoinsDisplay();
    }
}

}  // namespace zovu::client
