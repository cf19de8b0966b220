/*
 * Carries out a character's commands to buy, sell or steal an item. Each handler makes its checks
 * first and changes slots or items only when all have passed, so a refused command leaves them as
 * they were. The item's state decides what is possible: buying needs an item that is still on its
 * way, while selling and stealing need one that stands in a base. No coins move here; the events
 * carry the amounts.
 */
#include "simulation/steal/items/StealItemInteractionSystem.h"

#include "simulation/match/Characters.h"
#include "simulation/schema/steal/StealCommands.h"
#include "simulation/schema/steal/StealItemComponents.h"
#include "simulation/schema/steal/StealItemEvents.h"
#include "simulation/schema/steal/StealSignals.h"
#include "simulation/steal/bases/StealBaseSlotHelper.h"
#include "simulation/steal/items/StealPrices.h"
#include "simulation/steal/items/StealSlotItemHelper.h"
#include "simulation/steal/players/StealPlayerHelper.h"

namespace zovu::simulation {

namespace {

using PlunderpopDataHelper::GetItemCost;
using StealPlayerHelper::CarriedItem;
using StealPlayerHelper::IsDistanceValid;
using StealPlayerHelper::OwnedBase;

/// Moves the item's reservation from its last buyer, if it had one, to this slot.
void CompletePurchase(SimFrame& frame, EntityHandle buyer, EntityHandle item, EntityHandle base, uint8_t slot) {
    // A reference, so the second cost below is worked out from the item's state after the
    // purchase.
    const auto& state = frame.Get<StealSlotItemComponent>(item);
    // A copy, because the reservation on the next line overwrites the owner component, and the
    // outbid buyer's slot would be lost with it.
    const StealItemOwnerComponent outbid = frame.Get<StealItemOwnerComponent>(item);
    StealBaseSlotHelper::ReserveSlotForItem(frame, base, slot, item, buyer);
    if (outbid.Owner && outbid.BaseRef)
        StealBaseSlotHelper::DetachMemeFromSlot(frame, outbid.Owner, outbid.BaseRef, outbid.SlotIndex);

    // Has to be read before the purchase state is set, since that can change the cost. The event
    // reports both, first what this buyer paid and then what the next one would pay.
    const int64_t paid = GetItemCost(frame, state);
    StealSlotItemHelper::SetPurchaseState(frame, item, buyer);
    frame.Raise(EventOnPlunderpopPurchased{buyer, PlayerOf(frame, buyer), item, paid, GetItemCost(frame, state)});
    frame.Signal<OnStealItemPurchasedSignal>(item, buyer);
}

void PurchaseItem(SimFrame& frame, EntityHandle buyer, EntityHandle item, int64_t balance) {
    using enum PurchaseMemeError;
    const auto refuse = [&](PurchaseMemeError error, int64_t cost = 0) {
        frame.Raise(EventOnPlunderpopPurchaseError{buyer, PlayerOf(frame, buyer), item, error, cost});
    };
    // The item may be gone by the time the command is handled. Such a command is dropped without
    // an error event.
    if (!frame.Exists(item)) return;
    const auto* state = frame.Find<StealSlotItemComponent>(item);
    if (!state) {
        frame.Log().Error("Item component is not found on meme entity: {}", item);
        return refuse(Undefined);
    }
    // An item that is walking to its buyer's base passes this check, which is how another player
    // can still buy it away.
    if (state->State == StealSlotItemState::BaseReached || state->State == StealSlotItemState::IsStealing) {
        frame.Log().Error("Item is not moving: {}", item);
        return refuse(NotMoving);
    }

    const int64_t price = GetItemCost(frame, *state);
    if (!IsDistanceValid(frame, buyer, item)) return refuse(DistanceTooFar, price);
    // Until the item arrives, its owner is its last buyer. Buying it again would reserve a second
    // slot for the same item.
    if (frame.Get<StealItemOwnerComponent>(item).Owner == buyer) {
        frame.Log().Warning("The player {} already owns character {}", buyer, item);
        return refuse(AlreadyOwned);
    }
    // A balance equal to the price is enough.
    if (balance < price) return refuse(NotEnoughCoins, price);

    const EntityHandle baseEntity = OwnedBase(frame, buyer);
    if (!baseEntity) return frame.Log().Error("Player base reference is not set for player: {}", buyer);
    const auto& base = frame.Get<StealBaseComponent>(baseEntity);
    // Only worth a warning, because the search for a free slot stops at the smaller of the two
    // numbers.
    if (const int count = frame.Resolve(base.Slots).Count(); count < base.SlotCount) {
        frame.Log().Warning("Slots count {} is less than SlotCount {} for base {}", count, base.SlotCount, baseEntity);
    }
    // One slot stays free for what the buyer is carrying home.
    if (CarriedItem(frame, buyer) && StealBaseSlotHelper::GetFreeSlotsCount(frame, baseEntity) < 2) {
        // With loot in hand and 1 free slot the purchase is refused. With 2, the purchase takes
        // one and the other waits for the loot.
        return refuse(NoFreeSlotForStolenMeme, price);
    }
    const auto slot = StealBaseSlotHelper::GetFreeSlot(frame, baseEntity);
    if (!slot) return refuse(SlotsFull, price);
    CompletePurchase(frame, buyer, item, baseEntity, slot->Index);
}

void SellItem(SimFrame& frame, EntityHandle seller, EntityHandle item) {
    using enum SellMemeError;
    const auto refuse = [&](SellMemeError error) {
        frame.Raise(EventOnPlunderpopSellError{seller, PlayerOf(frame, seller), item, error});
    };
    const auto* state = frame.Find<StealSlotItemComponent>(item);
    if (!state) {
        frame.Log().Error("Meme component is not found on meme entity: {}", item);
        return refuse(NotExists);
    }
    // This also keeps an owner from selling an item while a thief is carrying it.
    if (state->State != StealSlotItemState::BaseReached) {
        frame.Log().Error("Meme is not on base: {}", item);
        return refuse(NotOnBase);
    }
    if (!IsDistanceValid(frame, seller, item)) return refuse(DistanceTooFar);
    // Copied out of the component, as the values are needed up to the point where the item is
    // destroyed.
    const auto [slot, base, owner] = frame.Get<StealItemOwnerComponent>(item);
    if (owner != seller) {
        frame.Log().Warning("The player {} doesn't own character {}", seller, item);
        return refuse(NotAnOwner);
    }

    const auto* catalogue = FindStealConfig(frame, &StealSettings::PlunderpopSpawnConfig);
    const int64_t price =
        PlunderpopDataHelper::GetItemSellCost(catalogue, PlunderpopDataHelper::GetItem(catalogue, state->ItemId));
    // Raised while the item still exists, with its id and price included, so a listener need not
    // look up an item that is about to go.
    frame.Raise(EventOnPlunderpopSold{seller, PlayerOf(frame, seller), item, state->ItemId, price});
    // Emptied before the item is destroyed, so that the slot never names an entity that is gone.
    StealBaseSlotHelper::SetSlotItem(frame, base, slot, {}, seller);
    frame.Destroy(item);
}

/// Such a block is its content already, which its owner has been shown.
bool IsBeingRevealed(const SimFrame& frame, EntityHandle item) {
    const auto* block = frame.Find<StealLuckyBlockComponent>(item);
    return block && block->State == LuckyBlockState::Opening;
}

void StealItem(SimFrame& frame, EntityHandle thief, EntityHandle item) {
    using enum PlunderpopError;
    const auto refuse = [&](PlunderpopError error) {
        frame.Raise(EventOnPlunderpopStealError{thief, PlayerOf(frame, thief), item, error});
    };
    const auto* state = frame.Find<StealSlotItemComponent>(item);
    if (!state) {
        frame.Log().Error("Item component is not found on item entity: {}", item);
        return refuse(NotExists);
    }
    // A block that is opening stands in the base, but it is refused as if it did not, so it cannot
    // be taken halfway through.
    if (state->State != StealSlotItemState::BaseReached || IsBeingRevealed(frame, item)) {
        frame.Log().Error("Meme is not on base: {}", item);
        return refuse(NotOnBase);
    }
    if (!IsDistanceValid(frame, thief, item)) return refuse(DistanceTooFar);
    const auto& victim = frame.Get<StealItemOwnerComponent>(item);
    if (victim.Owner == thief) {
        frame.Log().Warning("The player {} is an owner of item {}", thief, item);
        return refuse(IsAnOwner);
    }
    // The free slot has to be in the thief's own base. A thief without a base is refused here too,
    // since no base means no slots.
    if (!StealBaseSlotHelper::HasFreeSlot(frame, OwnedBase(frame, thief))) return refuse(SlotsFull);
    if (CarriedItem(frame, thief)) return refuse(AlreadyHasStolenMeme);

    // The victim's slot goes on naming the item during the theft, so it is not offered as free. It
    // is released in HandlePlayerStealItem, once the item is delivered.
    StealSlotItemHelper::SetStealState(frame, item, thief);
    // If the owner is gone, the stored index no longer means anything and the event carries 0.
    const uint8_t slot = frame.Exists(victim.Owner) ? victim.SlotIndex : 0;
    frame.Raise(EventOnPlunderpopStolen{thief, PlayerOf(frame, thief), item, slot, PlayerOf(frame, victim.Owner)});
}

}  // namespace

// Handles at most one command per update. If a buy and a steal arrive together, the buy is carried
// out and the steal is not looked at.
void StealItemInteractionSystem::UpdateEntity(SimFrame& frame, EntityHandle character, PlayerLink& link,
                                              StealPlayerBaseComponent&) {
    if (const auto* buy = frame.Command<CommandBuyMeme>(link.Player)) {
        PurchaseItem(frame, character, buy->MemeRef, buy->Balance);
    } else if (const auto* sell = frame.Command<CommandSellMeme>(link.Player)) {
        SellItem(frame, character, sell->MemeRef);
    } else if (const auto* steal = frame.Command<CommandPlunderpop>(link.Player)) {
        StealItem(frame, character, steal->MemeRef);
    }
}

}  // namespace zovu::simulation
