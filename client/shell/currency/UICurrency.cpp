/*
 * Copies the wallet's coin and gem balances into the view's properties when either changes, then
 * announces the refresh through the shared UICurrencyEvents.
 */
#include "client/shell/currency/UICurrency.h"

#include "client/shell/save/CurrencyManager.h"

namespace zovu::client {

void UICurrency::OnCreate() {
    connect(&CurrencyManager::Instance(), &CurrencyManager::OnCoinsChanged, this, &UICurrency::ShowBalances);
    connect(&CurrencyManager::Instance(), &CurrencyManager::OnGemsChanged, this, &UICurrency::ShowBalances);
}

void UICurrency::ShowBalances() {
    // Changes that arrive while the view is hidden are dropped here.
    if (!IsShown()) return;
    SetCoins(CurrencyManager::Instance().LoadCoins());
    SetGems(CurrencyManager::Instance().LoadGems());
    emit UICurrencyEvents::Instance().OnUICurrencyUpdated();
}

}  // namespace zovu::client

#include "moc_UICurrency.cpp"
