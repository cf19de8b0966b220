#pragma once

#include "client/session/interaction/Interactable.h"

namespace zovu::client {

class StealItem;

/// What memes and lucky blocks offer alike: anyone but the owner buys one that walks, and steals one that stands on a
/// base. What the owner does with it there is the subclass's part.
class StealItemInteractable : public Interactable {
public:
    engine::Term Description() const final;
    bool IsInteractable() const override;
    float InteractionDuration() const final;
    void Interact() final;

protected:
    /// Seconds to hold the button.
    struct Durations {
        float Purchase;
        /// From a buyer to whom it is walking.
        float RePurchase;
        float Steal;
        float OwnerAction;
    };

    explicit StealItemInteractable(const Durations& durations) : durations_(durations) {}

    StealItem& Item() const;
    virtual engine::Term OwnerActionDescription() const = 0;
    virtual void DoOwnerAction() = 0;

private:
    enum class Offer { Nothing, AwaitArrival, Purchase, RePurchase, Steal, OwnerAction };

    Offer CurrentOffer() const;

    Durations durations_;
};

}  // namespace zovu::client
