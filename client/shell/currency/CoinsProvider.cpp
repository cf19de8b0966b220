/*
 * Reads and writes coins through `CurrencyManager`. `CoinsProvider` also keeps a copy for its
 * listeners, which it refreshes and announces after each change of its own; changes made through
 * `GameCoinsProvider` do not reach that copy.
 */
#include "client/shell/currency/CoinsProvider.h"

#include "client/shell/save/CurrencyManager.h"
#include "platform/engine/core/Log.h"

namespace zovu::client {

int GameCoinsProvider::Coins() {
    return CurrencyManager::Instance().LoadCoins();
}

void GameCoinsProvider::SetCoins(int coins) {
    if (coins != Coins()) CurrencyManager::Instance().SaveCoins(coins);
}

void GameCoinsProvider::Gain(int amount) {
    if (amount != 0) CurrencyManager::Instance().AddCoins(amount);
}

void CoinsProvider::Initialize() {
    currentCoinsValue_ = CurrencyManager::Instance().LoadCoins();
    emit OnCoinsValueChanged(currentCoinsValue_);
}

void CoinsProvider::AddCoins(int amount) {
    if (amount == 0) return;
    CurrencyManager& wallet = CurrencyManager::Instance();
    // The sum is taken in 64 bits so that it cannot wrap. Spending 50 of 30 coins gives -20, which
    // is logged and saved as 0.
    if (const std::int64_t total = std::int64_t{wallet.LoadCoins()} + amount; total < 0) {
        engine::Log::Error("[CoinsProvider] Current coins value is negative: {}", total);
        wallet.SaveCoins(0);
    } else {
        wallet.AddCoins(amount);
    }
    Initialize();
}

}  // namespace zovu::client

#include "moc_CoinsProvider.cpp"
