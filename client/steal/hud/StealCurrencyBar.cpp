#include "client/steal/hud/StealCurrencyBar.h"

#include "client/steal/data/CashText.h"
#include "client/steal/save/StealSaveManager.h"

namespace zovu::client {

void StealCurrencyBar::OnCreate() {
    UICurrency::OnCreate();
    const StealSaveManager& save = StealSaveManager::Instance();
    connect(&save, &StealSaveManager::OnBalanceChanged, this, &StealCurrencyBar::ShowCash);
    connect(&save, &StealSaveManager::OnRebirthChanged, this, &StealCurrencyBar::SetRebirths);
    ShowCash(save.GetBalance());
    SetRebirths(save.GetRebirthCount());
}

void StealCurrencyBar::ShowCash(std::int64_t balance) {
    SetCash(CashText(balance));
}

}  // namespace zovu::client

#include "moc_StealCurrencyBar.cpp"
