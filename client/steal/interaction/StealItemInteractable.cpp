/*
 * Derives a single offer from the item's state and owner, and lets the prompt, the availability,
 * the hold time and the action all depend on it, so they cannot contradict each other. The offer
 * is worked out anew on every call, and may therefore change while the button is held; `Interact`
 * goes by the one that stands at the end. Buying and stealing become commands to the simulation,
 * while the owner's action is left to the subclass.
 */
#include "client/steal/interaction/StealItemInteractable.h"

#include "client/steal/interaction/BaseZoneTrigger.h"
#include "client/steal/items/StealItem.h"
#include "client/steal/save/StealSaveManager.h"
#include "simulation/schema/steal/StealCommands.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

StealItem& StealItemInteractable::Item() const {
    // Dereferenced unchecked, so this component must sit under a `StealItem`.
    return *Object().GetInParent<StealItem>();
}

StealItemInteractable::Offer StealItemInteractable::CurrentOffer() const {
    if (!ZovuSim::Game()) return Offer::Nothing;
    const StealSlotItemState state = Item().State();
    // Ownership is tested before the state; otherwise a buyer would be offered the item that is
    // already walking to them, since it is `Purchased`.
    if (Item().IsOwnedLocally())
        return state == StealSlotItemState::BaseReached ? Offer::OwnerAction : Offer::AwaitArrival;
    switch (state) {
        case StealSlotItemState::NotPurchased: return Offer::Purchase;
        case StealSlotItemState::Purchased: return Offer::RePurchase;
        case StealSlotItemState::BaseReached: return Offer::Steal;
        // An item being carried off by a thief ends here, so no one else can act on it.
        default: return Offer::Nothing;
    }
}

Term StealItemInteractable::Description() const {
    switch (CurrentOffer()) {
        case Offer::Purchase:
        case Offer::RePurchase: return Term("Steal.Buy").With("COST", Item().Cost());
        case Offer::Steal: return Term("Steal.Steal");
        case Offer::OwnerAction: return OwnerActionDescription();
        // The owner sees this text while the item is on its way, though there is nothing to do
        // yet.
        case Offer::AwaitArrival: return Term("Steal.Own");
        default: return Term("Steal.Unavailable");
    }
}

bool StealItemInteractable::IsInteractable() const {
    switch (CurrentOffer()) {
        case Offer::Purchase:
        case Offer::RePurchase: return true;
        case Offer::Steal:
        // What stands on a base needs the player inside a zone; buying from the path, above, does
        // not.
        case Offer::OwnerAction: return BaseZoneTrigger::IsPlayerInZone();
        default: return false;
    }
}

float StealItemInteractable::InteractionDuration() const {
    switch (CurrentOffer()) {
        case Offer::Purchase: return durations_.Purchase;
        case Offer::RePurchase: return durations_.RePurchase;
        case Offer::Steal: return durations_.Steal;
        case Offer::OwnerAction: return durations_.OwnerAction;
        default: return 0;
    }
}

void StealItemInteractable::Interact() {
    const Offer offer = CurrentOffer();
    const PlayerSlot player = ZovuSim::GetLocalPlayerRef();
    if (offer == Offer::Purchase || offer == Offer::RePurchase) {
        // The balance travels with the command and is not reduced here; `StealItem` spends it once
        // the purchase event comes back.
        ZovuSim::Send(CommandBuyMeme{{}, player, Item().Entity(), StealSaveManager::Instance().GetBalance()});
    } else if (offer == Offer::Steal) {
        ZovuSim::Send(CommandPlunderpop{{}, player, Item().Entity()});
    } else if (offer == Offer::OwnerAction) {
        DoOwnerAction();
    }
}

}  // namespace zovu::client
