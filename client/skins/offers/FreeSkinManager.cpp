/*
 * Runs the free-skin offer from the draw to the grant. BuyFreeSkin presents an ad, and its handler
 * calls PurchaseFreeSkin once the reward is earned. The purchase comes back through
 * OnItemPurchased to HandleItemPurchased, which draws and announces the next skin. The offer
 * itself is held by the selector on the same object.
 */
#include "client/skins/offers/FreeSkinManager.h"

#include "client/ads/Ads.h"
#include "client/skins/OwnedSkins.h"
#include "client/skins/PartDatabase.h"
#include "client/skins/offers/RandomFreeSkinSelector.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr auto kPlacement = "free_skin";

}  // namespace

const VariantData* FreeSkinManager::CurrentFreeSkin() const {
    const VariantData* skin = Selector().GetSelectedVariant();
    // The selector keeps its last skin when a draw finds nothing, so the selection may be owned
    // already.
    return skin && !OwnedSkins::IsPurchased(skin->SkinName) ? skin : nullptr;
}

void FreeSkinManager::GetFreeSkin() {
    Announce(CurrentFreeSkin());
}

void FreeSkinManager::UpdateFreeSkin() {
    Announce(Selector().SelectRandomVariant());
}

void FreeSkinManager::BuyFreeSkin() {
    Log::Info("[FreeSkinManager] Ad invoking");
    if (Ads::Instance()) ad_.Present(kPlacement);
}

void FreeSkinManager::PurchaseFreeSkin() {
    const VariantData* skin = CurrentFreeSkin();
    if (!skin) return;
    OwnedSkins::PurchaseSkin(skin->SkinName);
    // The selection may have moved on by now, but skin points into the part database and still
    // names the one just granted.
    emit OnRandomSkinReceived(skin->SkinName);
}

void FreeSkinManager::OnCreate() {
    // A surplus manager leaves before it connects, so one purchase isn't handled twice.
    if (Instance() != this) return Destroy();
    ad_.SetHandler([this](bool earned) {
        if (earned) PurchaseFreeSkin();
    });
    connect(&OwnedSkins::Instance(), &OwnedSkins::OnItemPurchased, this, &FreeSkinManager::HandleItemPurchased);
}

RandomFreeSkinSelector& FreeSkinManager::Selector() const {
    return Object().Require<RandomFreeSkinSelector>();
}

void FreeSkinManager::Announce(const VariantData* skin) {
    if (skin) {
        emit OnRandomSkinSelected(skin->SkinName);
    } else {
        emit OnRandomSkinNotExists();
    }
}

// Also while an online match hides the menu, since its checkpoints may win this very skin.
void FreeSkinManager::HandleItemPurchased(const QString& skinName) {
    // CurrentFreeSkin would give null here, as the skin is owned by now, and GetSelectedVariant
    // could make a needless first draw.
    const VariantData* offer = Selector().SelectedVariant();
    if (offer && offer->SkinName == skinName) UpdateFreeSkin();
}

}  // namespace zovu::client

#include "moc_FreeSkinManager.cpp"
