/*
 * Mirrors one item of the simulation: it reads the entity at creation, and from then on events
 * about that entity change its owner, state and cost. Handlers first update these fields and then
 * signal, so listeners see the new values. Where the local player is concerned, they also book the
 * change in the save, as money spent or a slot marked stolen, and report it to analytics. Whether
 * the item is affordable follows the balance until the item stands on a base.
 */
#include "client/steal/items/StealItem.h"

#include "client/shell/analytics/AnalyticsManager.h"
#include "client/steal/data/StealConfigHolder.h"
#include "client/steal/data/StealDataSO.h"
#include "client/steal/save/StealSaveManager.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealBaseEvents.h"
#include "simulation/schema/steal/StealItemComponents.h"
#include "simulation/schema/steal/StealItemEvents.h"
#include "simulation/steal/items/StealPrices.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

const StealData* StealItem::DisplayData() const {
    // Null without a catalogue entry, and also when the entry has no presentation.
    return itemData_ ? StealDataSO::Instance().GetPlunderpop(itemData_->Key) : nullptr;
}

std::int64_t StealItem::OriginalCost() const {
    return itemData_ ? itemData_->Cost : 0;
}

void StealItem::OnCreate() {
    SubscribeOwn(this, &EventOnStealBaseSlotChanged::NewItemRef, &StealItem::HandleStealBaseSlotChanged);
    SubscribeOwn(this, &EventOnPlunderpopPurchased::memeEntRef, &StealItem::HandlePlunderpopPurchased);
    SubscribeOwn(this, &EventOnPlunderpopStolen::memeEntRef, &StealItem::HandleStolen);
    SubscribeOwn(this, &EventOnPlunderpopStealSuccess::memeEntRef, &StealItem::HandleStealSuccess);
    SubscribeOwn(this, &EventOnPlunderpopStealFailed::memeEntRef, &StealItem::HandleStealFailed);
    AnnounceRefusals<EventOnPlunderpopPurchaseError>();
    AnnounceRefusals<EventOnPlunderpopStealError>();
    // Kept so that the connection can be cut once the item stands on a base.
    balanceConnection_ = connect(&StealSaveManager::Instance(), &StealSaveManager::OnBalanceChanged, this,
                                 &StealItem::CheckAffordability);
    HandleEntityInstantiated();
    emit OnInitialized();
}

void StealItem::OnStart() {
    // The balance may not have changed since creation, so the first verdict comes from its present
    // value.
    CheckAffordability(StealSaveManager::Instance().GetBalance());
}

void StealItem::HandleEntityInstantiated() {
    const auto& item = Verified().Get<StealSlotItemComponent>(Entity());
    owner_ = PlayerOf(Verified(), Verified().Get<StealItemOwnerComponent>(Entity()).Owner);
    SetState(item.State);

    const PlunderpopSpawnConfig* catalogue = StealConfigHolder::GetPlunderpopSpawnConfig();
    itemData_ = catalogue ? catalogue->GetMemeById(item.ItemId) : nullptr;
    // Owner and state are set by now, so an item unknown to the catalogue still follows events;
    // only its prices are not computed.
    if (!itemData_) return;
    // The number of purchases so far enters the buying price but not the selling price.
    cost_ = PlunderpopDataHelper::GetItemCost(catalogue, itemData_, item.PurchaseCount);
    sellCost_ = PlunderpopDataHelper::GetItemSellCost(catalogue, itemData_);
}

void StealItem::HandleStealBaseSlotChanged(const EventOnStealBaseSlotChanged& event) {
    owner_ = PlayerOf(Verified(), event.OwnerEntRef);
    SetState(StealSlotItemState::BaseReached);
    // An item on a base can be stolen but not bought, so the balance no longer matters to it.
    disconnect(balanceConnection_);
}

void StealItem::HandlePlunderpopPurchased(const EventOnPlunderpopPurchased& event) {
    owner_ = event.playerRef;
    // `cost` becomes the item's price from now on, while `purchaseCost` below is what this buyer
    // pays.
    cost_ = event.cost;
    SetState(StealSlotItemState::Purchased);
    if (IsOwnedLocally()) {
        StealSaveManager::Instance().SpendBalance(event.purchaseCost);
        Report("purchase");
    }
    emit OnUpdated();
}

void StealItem::HandleStolen(const EventOnPlunderpopStolen& event) {
    // `owner_` remains the robbed player while the item is carried, so a failed theft only has to
    // restore the state.
    SetState(StealSlotItemState::IsStealing);
    if (ZovuSim::IsLocalPlayer(event.oldOwnerPlayerRef)) {
        StealSaveManager::Instance().MarkStolen(event.slotIndex);
        Report("steal_localstolen");
    } else if (ZovuSim::IsLocalPlayer(event.playerRef)) {
        Report("steal");
    }
}

void StealItem::HandleStealSuccess(const EventOnPlunderpopStealSuccess& event) {
    // Set before the state, because listeners to the state change may ask who owns the item.
    owner_ = event.playerRef;
    SetState(StealSlotItemState::BaseReached);
    if (IsOwnedLocally()) Report("steal_success");
}

void StealItem::HandleStealFailed(const EventOnPlunderpopStealFailed& event) {
    SetState(StealSlotItemState::BaseReached);
    if (ZovuSim::IsLocalPlayer(event.oldOwnerPlayerRef)) {
        // Takes back the mark that `HandleStolen` made for the same theft.
        StealSaveManager::Instance().UnmarkStolen(event.slotIndex);
        Report("steal_failed");
    } else if (ZovuSim::IsLocalPlayer(event.playerRef)) {
        Report("steal_localstolen_failed");
    }
}

void StealItem::SetState(StealSlotItemState state) {
    // The field is written before the signal goes out, and a repeated state stays silent: if two
    // events both report the arrival on a base, listeners hear of it once.
    if (std::exchange(state_, state) != state) emit OnStateChanged(state);
}

void StealItem::CheckAffordability(std::int64_t balance) {
    // An exact match is enough: 100 buys an item that costs 100.
    const bool isEnough = balance >= cost_;
    // Signals only when the verdict flips, not on every change of the balance.
    if (std::exchange(isEnoughBalance_, isEnough) != isEnough) emit OnPurchaseAvailabilityChanged(isEnough);
}

void StealItem::Report(const QString& what) const {
    // The event name is built from the action and the catalogue key, so "sell" gives
    // "steal_item_sell_" and the key; without an entry nothing is reported.
    if (itemData_) AnalyticsManager::ReportEvent("steal_item_" + what + "_" + QString::fromStdString(itemData_->Key));
}

}  // namespace zovu::client

#include "moc_StealItem.cpp"
