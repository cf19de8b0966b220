/*
 * Keeps the wallet's labels current by connecting to each source's change signal and then showing
 * its present value, so the bar is right before anything changes. Cash and rebirths come from the
 * save, crystals from the reward service, which may be absent.
 */
#include "client/steal/hud/StealCurrencyBar.h"

#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/reward/windows/menu/CrystalFormat.h"
#include "client/steal/data/CashText.h"
#include "client/steal/save/StealSaveManager.h"
#include "platform/engine/text/Localization.h"

namespace zovu::client {

using namespace engine;

namespace {

/// Null while the reward feature is off.
reward::CrystalBalanceSO* Balance() {
    // The service may be unregistered or unavailable; both count as having no balance.
    const reward::AdsRewardServices* services = App().Find<reward::AdsRewardServices>();
    return services && services->IsAvailable() ? &services->Balance() : nullptr;
}

}  // namespace

void StealCurrencyBar::OnCreate() {
    UICurrency::OnCreate();
    const StealSaveManager& save = StealSaveManager::Instance();
    connect(&save, &StealSaveManager::OnBalanceChanged, this, &StealCurrencyBar::ShowCash);
    connect(&save, &StealSaveManager::OnRebirthChanged, this, &StealCurrencyBar::SetRebirths);
    ShowCash(save.GetBalance());
    SetRebirths(save.GetRebirthCount());

    if (const reward::CrystalBalanceSO* balance = Balance()) {
        connect(balance, &reward::CrystalBalanceSO::OnBalanceChanged, this, &StealCurrencyBar::ShowCrystals);
    }
    // The decimal point belongs to the text, so a new language needs the crystals formatted again
    // although their number is the same.
    connect(&Localization::Instance(), &Localization::LanguageChanged, this, &StealCurrencyBar::ShowCurrentCrystals);
    ShowCurrentCrystals();
}

void StealCurrencyBar::ShowCash(std::int64_t balance) {
    SetCash(CashText(balance));
}

void StealCurrencyBar::ShowCrystals(std::optional<float> balance) {
    // An unknown balance hides the counter and leaves its old text; a balance of 0 is known and is
    // shown.
    SetIsCrystalsShown(balance.has_value());
    if (balance) SetCrystals(reward::windows::FormatCrystals(*balance, reward::windows::CurrentDecimalPoint()));
}

void StealCurrencyBar::ShowCurrentCrystals() {
    const reward::CrystalBalanceSO* balance = Balance();
    // Nothing is shown in two cases: there is no service, or its balance is itself still empty.
    ShowCrystals(balance ? balance->CurrentBalance() : std::nullopt);
}

}  // namespace zovu::client

#include "moc_StealCurrencyBar.cpp"
