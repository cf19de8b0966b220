/*
 * Shows the crystal balance and, beside it, the crystals that wait in the roulette. While the view
 * is enabled, each balance change goes through Refresh, which sets both texts and then signals.
 * Enabling refreshes once by itself, to catch up on changes that came while the view was disabled.
 */
#include "client/reward/windows/menu/AdsRewardCrystalsView.h"

#include <QLocale>

#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/reward/windows/menu/CrystalFormat.h"
#include "client/reward/windows/roulette/RouletteWindowController.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/text/Localization.h"

namespace zovu::client::reward::windows {

using namespace engine;

namespace {

// Null also when the services exist but are not available; callers treat both cases as having no
// balance.
CrystalBalanceSO* Balance() {
    const AdsRewardServices* services = App().Find<AdsRewardServices>();
    return services && services->IsAvailable() ? &services->Balance() : nullptr;
}

}  // namespace

void AdsRewardCrystalsView::OnCreate() {
    if (const CrystalBalanceSO* balance = Balance()) SetIsCounterShown(balance->CurrentBalance().has_value());
    // The decimal point depends on the language, so the texts are built again. This connection
    // stays while the view is disabled, unlike the one for the balance.
    connect(&Localization::Instance(), &Localization::LanguageChanged, this, [this] {
        if (const CrystalBalanceSO* balance = Balance()) Refresh(balance->CurrentBalance());
    });
}

void AdsRewardCrystalsView::OnEnable() {
    CrystalBalanceSO* balance = Balance();
    if (!balance) return Refresh(std::nullopt);
    balanceChanged_ = connect(balance, &CrystalBalanceSO::OnBalanceChanged, this, &AdsRewardCrystalsView::Refresh);
    Refresh(balance->CurrentBalance());
}

void AdsRewardCrystalsView::OnDisable() {
    disconnect(balanceChanged_);
}

void AdsRewardCrystalsView::Refresh(std::optional<float> balance) {
    // Without a balance the counter is hidden and its old text stays unchanged behind it.
    SetIsCounterShown(balance.has_value());
    if (balance) SetCrystalsText(FormatCrystals(*balance, CurrentDecimalPoint()));
    // With the balance hidden, what ads earn waits in the roulette: the counter says so, or the crystals seem lost.
    const CrystalBalanceSO* shown = Balance();
    // With a hidden balance and 0.12 to win this gives "+0.12"; with nothing to win, a shown
    // balance or none at all, the text is empty.
    const float kept = balance && shown && shown->IsBalanceHidden() ? shown->WinnableCrystals() : 0;
    SetWinnableText(kept > 0 ? "+" + FormatCrystals(kept, CurrentDecimalPoint()) : QString());
    emit OnCrystalsTextUpdated();
}

// Looks the window up at each tap; without a roulette the tap does nothing.
void AdsRewardCrystalsView::OpenRoulette() const {
    if (auto* roulette = FindComponent<RouletteWindowController>(Inactive::Include)) roulette->ShowAsync();
}

}  // namespace zovu::client::reward::windows

#include "moc_AdsRewardCrystalsView.cpp"
