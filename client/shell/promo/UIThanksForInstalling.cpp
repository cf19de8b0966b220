/*
 * Grants the welcome skin once and opens a window that offers to wear it. `GiveAfterPromo` waits
 * from the start until the promo is over, then `AddFreeSkin` checks, grants and records the gift,
 * and `Apply` puts the skin on. The claim is a saved flag of its own, separate from the ownership
 * of the skin.
 */
#include "client/shell/promo/UIThanksForInstalling.h"

#include "client/shell/audio/AudioSystem.h"
#include "client/shell/promo/PromoController.h"
#include "client/shell/save/PrefsManager.h"
#include "client/skins/MenuSkinApplier.h"
#include "client/skins/OwnedSkins.h"
#include "client/skins/PartDatabase.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/scene/World.h"

namespace zovu::client {

using namespace engine;

namespace {

const QString kFreeSkin = QStringLiteral("banana");
const QString kClaimedKey = QStringLiteral("Menu_FirstSkinClaimed");

}  // namespace

bool UIThanksForInstalling::IsFirstSkinClaimed() {
    return PrefsManager::GetBool(kClaimedKey);
}

void UIThanksForInstalling::SetIsFirstSkinClaimed(bool claimed) {
    PrefsManager::SetBool(kClaimedKey, claimed);
    PrefsManager::Save();
}

void UIThanksForInstalling::AddFreeSkin(const QString& skinName) {
    const PartDatabase& skins = PartDatabase::Instance();
    // The open state doubles as the verdict: another name, an earlier claim or a skin unknown to
    // the database closes the window, and nothing is granted.
    SetIsOpen(skinName.toLower() == kFreeSkin && !IsFirstSkinClaimed() && skins.VariantDataByName(kFreeSkin));
    if (!IsOpen()) return;

    OwnedSkins::PurchaseSkin(kFreeSkin);
    SetIsFirstSkinClaimed(true);
    SetSkinModel(skins.IconOf(kFreeSkin));
    AudioSystem::Play(SoundType::Victory);
}

void UIThanksForInstalling::Apply() {
    if (auto* applier = FindComponent<MenuSkinApplier>()) applier->ClaimSkin(kFreeSkin);
    SetIsOpen(false);
}

Task<> UIThanksForInstalling::GiveAfterPromo() {
    // A scene without a `PromoController` has nothing to wait for, so the gift follows at once.
    co_await Wait::Until([] {
        const auto* promo = FindComponent<PromoController>();
        return !promo || !promo->IsPending();
    });
    isDue_ = false;

    // On a second device the skin has come with the saved game.
    if (!OwnedSkins::IsPurchased(kFreeSkin)) AddFreeSkin(kFreeSkin);
}

}  // namespace zovu::client

#include "moc_UIThanksForInstalling.cpp"
