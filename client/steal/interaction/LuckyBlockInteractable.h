#pragma once

#include "client/steal/interaction/StealItemInteractable.h"
#include "simulation/schema/steal/StealEnums.h"

namespace zovu::client {

/// A lucky block's owner starts its countdown, and opens it once that is over.
class LuckyBlockInteractable : public StealItemInteractable {
public:
    LuckyBlockInteractable()
        : StealItemInteractable({.Purchase = 0.5f, .RePurchase = 0.5f, .Steal = 1.5f, .OwnerAction = 1.5f}) {}

    engine::Term Title() const override { return engine::Term("Steal.LuckyBlock"); }
    bool IsInteractable() const override;

private:
    engine::Term OwnerActionDescription() const override { return engine::Term("Steal.Open"); }
    void DoOwnerAction() override;
    simulation::LuckyBlockState BlockState() const;
};

}  // namespace zovu::client
