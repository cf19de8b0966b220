#pragma once

#include "client/session/binding/EntityView.h"
#include "client/steal/items/StealRefusal.h"

namespace zovu::simulation {
struct EventOnPlunderpopPurchased;
struct EventOnPlunderpopStealFailed;
struct EventOnPlunderpopStealSuccess;
struct EventOnPlunderpopStolen;
struct EventOnStealBaseSlotChanged;
struct Plunderpop;
}  // namespace zovu::simulation

namespace zovu::client {

struct StealData;

/// What memes and lucky blocks share: the view follows its item's verified state, owner and price, books the local
/// player's purchases and thefts in the progress store, and tells that player of refusals.
class StealItem : public EntityView {
    Q_OBJECT

public:
    /// Null for an item that the catalogue lacks.
    const simulation::Plunderpop* ItemData() const { return itemData_; }
    /// Null for an item without a name and a model.
    const StealData* DisplayData() const;

    std::int64_t OriginalCost() const;
    /// What the next buyer pays.
    std::int64_t Cost() const { return cost_; }
    std::int64_t SellCost() const { return sellCost_; }
    simulation::StealSlotItemState State() const { return state_; }
    /// On the path or on its way to a buyer, and so for sale.
    bool IsWalking() const { return state_ < simulation::StealSlotItemState::BaseReached; }
    bool IsOwner(lockstep::PlayerSlot player) const { return player && player == owner_; }
    bool IsOwnedLocally() const { return IsOwner(ZovuSim::GetLocalPlayerRef()); }

signals:
    void OnInitialized();
    /// After a purchase.
    void OnUpdated();
    void OnStateChanged(zovu::simulation::StealSlotItemState state);
    /// Whether the local player's cash covers the price. It starts as false, and ends once the item is on a base.
    void OnPurchaseAvailabilityChanged(bool isAffordable);

protected:
    void OnCreate() override;
    /// Reads the item's first state from the verified frame.
    virtual void HandleEntityInstantiated();
    virtual void HandleStealBaseSlotChanged(const simulation::EventOnStealBaseSlotChanged& event);
    virtual void HandlePlunderpopPurchased(const simulation::EventOnPlunderpopPurchased& event);

    /// Announces the refusals of this kind that the local player meets with this item. They are raised on
    /// prediction too, where they may be mistaken, so it waits for the verified ones.
    template <class Event>
    void AnnounceRefusals() {
        const auto announce = [this](const Event& event) {
            if (!ZovuSim::IsLocalPlayer(event.playerRef)) return;
            const StealRefusal refusal(event.error);
            refusal.Announce();
            Report(refusal.EventName());
        };
        SubscribeOwn(this, &Event::memeEntRef, announce, EventDelivery::Verified);
    }

    /// Reports "steal_item_<what>_<key>".
    void Report(const QString& what) const;

private:
    void OnStart() override;
    void HandleStolen(const simulation::EventOnPlunderpopStolen& event);
    void HandleStealSuccess(const simulation::EventOnPlunderpopStealSuccess& event);
    void HandleStealFailed(const simulation::EventOnPlunderpopStealFailed& event);
    void SetState(simulation::StealSlotItemState state);
    void CheckAffordability(std::int64_t balance);

    const simulation::Plunderpop* itemData_ = nullptr;
    lockstep::PlayerSlot owner_;
    simulation::StealSlotItemState state_ = simulation::StealSlotItemState::NotPurchased;
    std::int64_t cost_ = 0;
    std::int64_t sellCost_ = 0;
    bool isEnoughBalance_ = false;
    QMetaObject::Connection balanceConnection_;
};

}  // namespace zovu::client
