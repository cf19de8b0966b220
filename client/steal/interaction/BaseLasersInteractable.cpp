/*
 * Sells the switching off of a base's lasers in two steps: `Interact` checks the gems and sends
 * the command, and the price is subtracted only when the base signals success. A request that
 * comes to nothing therefore costs nothing.
 */
#include "client/steal/interaction/BaseLasersInteractable.h"

#include "client/shell/save/CurrencyManager.h"
#include "client/steal/bases/StealBase.h"
#include "client/steal/match/StealToasts.h"
#include "platform/engine/scene/collision/Collider.h"
#include "simulation/schema/steal/StealCommands.h"

namespace zovu::client {

using namespace engine;

namespace {

// Shared by the prompt, the check and the deduction, so the price shown is the price taken.
constexpr int kCrystalsPrice = 50;

}  // namespace

Term BaseLasersInteractable::Title() const {
    return Term("Steal.Lasers");
}

Term BaseLasersInteractable::Description() const {
    return Term("Steal.SwitchOff").With("COST", kCrystalsPrice);
}

bool BaseLasersInteractable::IsInteractable() const {
    return base_->CanBeForceUnblocked() && !base_->IsOwner(ZovuSim::GetLocalPlayerRef());
}

void BaseLasersInteractable::Interact() {
    if (!CurrencyManager::Instance().CanAffordWithGems(kCrystalsPrice))
        return ShowStealToast("Error_NotEnoughCrystals");
    ZovuSim::Send(simulation::CommandUnblockBase{{}, ZovuSim::GetLocalPlayerRef(), base_->Entity()});
}

void BaseLasersInteractable::OnCreate() {
    // Needs a `StealBase` above this object, since `base_` is used unchecked from here on.
    base_ = Object().GetInParent<StealBase>();
    connect(base_, &StealBase::OnForceUnblockSuccess, this,
            [] { CurrencyManager::Instance().SubtractGems(kCrystalsPrice); });
}

// Whether the lasers can be switched off changes during play, so the collider follows it on each
// update.
void BaseLasersInteractable::OnUpdate() {
    // An open door must not be picked in place of the meme behind it.
    Object().Require<Collider>().SetEnabled(IsInteractable());
}

}  // namespace zovu::client
