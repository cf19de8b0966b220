/*
 * Keeps a pedestal label's texts and three purchase conditions up to date, and combines them into
 * one eligibility flag. Balance and rebirths come from the save manager's signals, the owned
 * quantity from the pedestal. Each handler stores its own condition and then recomputes the whole.
 */
#include "client/views/weapons/pedestals/CollectibleWeaponView.h"

#include "client/steal/data/CashText.h"
#include "client/steal/save/StealSaveManager.h"

namespace zovu::client {

using namespace engine;

CollectibleWeaponView::CollectibleWeaponView(const OptimizeConfig& config) : DistanceOptimizeController(config) {
    Anchor = {.MinScale = 0.45f, .MaxScale = 1.1f, .HiddenBehind = Layer::Scenery, .KeepsInside = true};
}

void CollectibleWeaponView::Initialize(const Data& data) {
    // The cost and the required rebirths must be set before the handlers below run, as these
    // compare against them.
    cost_ = data.Cost;
    SetTitle(data.Title);
    SetCostText(CashText(data.Cost));
    SetRebirthRequired(data.RebirthRequired);

    const StealSaveManager& progress = StealSaveManager::Instance();
    connect(&progress, &StealSaveManager::OnBalanceChanged, this, &CollectibleWeaponView::HandleBalanceChanged);
    connect(&progress, &StealSaveManager::OnRebirthChanged, this, &CollectibleWeaponView::HandleRebirthChanged);
    // The signals tell of later changes, so the present values are pushed through the same
    // handlers once.
    HandleBalanceChanged(progress.GetBalance());
    HandleRebirthChanged(progress.GetRebirthCount());
}

void CollectibleWeaponView::ShowQuantity(int owned, int maximum) {
    SetQuantityText(QString("%1/%2").arg(owned).arg(maximum));
    // Owning 2 of 3 still allows a purchase; 3 of 3 doesn't.
    SetIsBelowLimit(owned < maximum);
    CheckPurchaseEligibility();
}

void CollectibleWeaponView::HandleBalanceChanged(std::int64_t balance) {
    // A balance equal to the cost is enough: 500 buys at 500 but not at 501.
    SetIsEnoughBalance(balance >= cost_);
    CheckPurchaseEligibility();
}

void CollectibleWeaponView::HandleRebirthChanged(std::uint8_t count) {
    SetIsEnoughRebirth(count >= RebirthRequired());
    CheckPurchaseEligibility();
}

void CollectibleWeaponView::CheckPurchaseEligibility() {
    SetIsEligible(IsEnoughBalance() && IsEnoughRebirth() && IsBelowLimit());
}

}  // namespace zovu::client

#include "moc_CollectibleWeaponView.cpp"
