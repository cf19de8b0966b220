/*
 * Fills the label over an item in two steps: SetData writes the fixed texts from the catalogue
 * entry, and SetStealItem ties the price line to the live item, whose signals drive it from then
 * on.
 */
#include "client/steal/items/StealItemLabel.h"

#include "client/steal/data/CashText.h"
#include "client/steal/data/RarityConfigSO.h"
#include "client/steal/data/StealDataSO.h"
#include "client/steal/items/StealItem.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

StealItemLabel::StealItemLabel() : DistanceOptimizeController({.MaxDistanceToBeVisible = 26}) {
    Anchor = {.ReferenceDistance = 9,
              .MaxScale = 1.1f,
              .HiddenBehind = Layer::Scenery,
              .AvoidsOverlap = true,
              .KeepsInside = true};
}

void StealItemLabel::SetData(const simulation::Plunderpop& entry) {
    // A key that is not found leaves the title as it was, and the same goes for the rarity below.
    if (const StealData* data = StealDataSO::Instance().GetPlunderpop(entry.Key)) SetTitle(data->Title);
    if (const RarityMapping* rarity = RarityConfigSO::Instance().GetRarityData(entry.Rarity)) {
        SetRarity(rarity->LocalizedString);
        SetRarityColor(rarity->Color);
    }
    SetPrice(CashText(entry.Cost));
}

void StealItemLabel::SetStealItem(const StealItem& item) {
    // The signal tells of later changes, so this also runs once by hand for the state that the
    // item already has.
    const auto showState = [this, &item] { SetIsForSale(item.IsWalking()); };
    showState();
    connect(&item, &StealItem::OnStateChanged, this, showState);
    connect(&item, &StealItem::OnPurchaseAvailabilityChanged, this, &StealItemLabel::SetIsEligible);
}

}  // namespace zovu::client

#include "moc_StealItemLabel.cpp"
