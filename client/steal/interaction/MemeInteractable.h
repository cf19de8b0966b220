/*
 * Gives a meme its hold times and its owner's action, and leaves the choice of offer to the base
 * class.
 */
#pragma once

#include "client/steal/interaction/StealItemInteractable.h"

namespace zovu::client {

class Plunderpop;

/// A meme's owner sells it.
class MemeInteractable : public StealItemInteractable {
public:
    // Buying a meme away from another buyer takes 1.25 seconds against 0.5 for an unsold one.
    MemeInteractable() : StealItemInteractable({.Purchase = 0.5f, .RePurchase = 1.25f, .Steal = 2, .OwnerAction = 1}) {}

    client::Plunderpop& Plunderpop() const;
    engine::Term Title() const override;

private:
    engine::Term OwnerActionDescription() const override;
    void DoOwnerAction() override;
};

}  // namespace zovu::client
