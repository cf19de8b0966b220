/*
 * Picks a random skin from those that the player doesn't own. Both public draws share Draw and
 * differ only in the VariantData flag that they pass as a filter. They also share selected_, so
 * each successful draw replaces the result of the one before, whichever kind it was.
 */
#include "client/skins/offers/RandomFreeSkinSelector.h"

#include "client/skins/OwnedSkins.h"
#include "client/skins/PartDatabase.h"
#include "platform/engine/core/Random.h"

namespace zovu::client {

using namespace engine;

std::vector<const VariantData*> RandomFreeSkinSelector::GetUnpurchasedItems(const PartDatabase& database) {
    const std::vector<PurchasedItem> owned = OwnedSkins::GetPurchasedItemsData().Items;
    // Holds pointers into the database that was passed in, so the result must not outlive it. If
    // the slots hold A, B and C and the player owns B, it is A and C.
    std::vector<const VariantData*> unowned;
    for (const PartData& part : database.Parts) {
        for (const VariantData& variant : part.Variants) {
            if (std::ranges::count(owned, variant.SkinName, &PurchasedItem::MeshName) == 0) unowned.push_back(&variant);
        }
    }
    return unowned;
}

const VariantData* RandomFreeSkinSelector::SelectRandomVariant() {
    const VariantData* skin = Draw(&VariantData::IsAdUnlockable);
    if (skin) Log::Info("[RandomFreeSkinSelector] Selected random skin: {}", skin->SkinName);
    return skin;
}

const VariantData* RandomFreeSkinSelector::SelectRandomVariantForCheckpoints() {
    return Draw(&VariantData::IsRewardForCheckpoints);
}

const VariantData* RandomFreeSkinSelector::Draw(bool VariantData::* isEligible) {
    const PartDatabase& database = PartDatabase::Instance();
    if (database.Parts.empty()) {
        Log::Error("[RandomFreeSkinSelector] Part Database is empty.");
        return nullptr;
    }
    std::vector<const VariantData*> skins = GetUnpurchasedItems(database);
    if (skins.empty()) {
        Log::Warning("[RandomFreeSkinSelector] Unpurchased items list is empty.");
        return nullptr;
    }
    // Filtering after the first check lets the log tell "everything is owned" from "nothing left
    // is eligible". With five unowned skins of which two have the flag, the pick is between those
    // two.
    std::erase_if(skins, [isEligible](const VariantData* skin) { return !(skin->*isEligible); });
    if (skins.empty()) {
        Log::Warning("[RandomFreeSkinSelector] Unpurchased items list, that can be unlocked for ad is empty.");
        return nullptr;
    }
    // The list has at least one skin here, so there is always something to pick.
    return selected_ = Random::Pick(skins);
}

}  // namespace zovu::client
