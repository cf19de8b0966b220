/*
 * Keeps coins and gems in the preferences, with no copy in memory, so each operation starts from
 * the stored amount. Changes end in `SaveCoins` or `SaveGems`, which set the value, ask for a save
 * and only then emit, so a listener that reads the wallet finds the new amount.
 */
#include "client/shell/save/CurrencyManager.h"

#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Saturate.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr const char* kCoinsKey = "Coins";
constexpr const char* kGemsKey = "Gems";

}  // namespace

int CurrencyManager::LoadCoins() const {
    // The missing key is only logged, not created, so the message returns at each read until an
    // amount is saved.
    if (!PrefsManager::HasKey(kCoinsKey)) Log::Debug("No saved coins, defaulting to 0.");
    return PrefsManager::GetInt(kCoinsKey);
}

int CurrencyManager::LoadGems() const {
    if (!PrefsManager::HasKey(kGemsKey)) Log::Debug("No saved gems, defaulting to 0.");
    return PrefsManager::GetInt(kGemsKey);
}

void CurrencyManager::SaveCoins(int amount) {
    Log::Debug("[CurrencyManager] SaveCoins called with amount: {}", amount);
    PrefsManager::SetInt(kCoinsKey, amount);
    PrefsManager::Save();
    Log::Debug("[CurrencyManager] Coins saved locally and PrefsManager.Save() called: {}", amount);
    emit OnCoinsChanged(amount);
}

void CurrencyManager::SaveGems(int amount) {
    PrefsManager::SetInt(kGemsKey, amount);
    PrefsManager::Save();
    Log::Debug("Gems saved: {}", amount);
    emit OnGemsChanged(amount);
}

void CurrencyManager::AddCoins(int amount) {
    // The sum stops at the limit of `int` instead of overflowing: 2147483647 plus 1 stays
    // 2147483647.
    SaveCoins(SaturatingAdd(LoadCoins(), amount));
}
void CurrencyManager::AddGems(int amount) {
    SaveGems(SaturatingAdd(LoadGems(), amount));
}
void CurrencyManager::SubtractCoins(int amount) {
    // Taking 80 from 50 gives -30, which is raised to 0.
    SaveCoins(std::max(0, SaturatingSubtract(LoadCoins(), amount)));
}
void CurrencyManager::SubtractGems(int amount) {
    SaveGems(std::max(0, SaturatingSubtract(LoadGems(), amount)));
}

bool CurrencyManager::PurchaseWithCoins(int price) {
    // Has to be decided before the subtraction, whose floor of 0 would let a price of 80 pass with
    // 50 coins in hand. A price equal to the balance is affordable.
    const bool affordable = CanAffordWithCoins(price);
    if (affordable) SubtractCoins(price);
    Log::Info("{}", affordable ? "Item purchased with coins!" : "Not enough coins!");
    return affordable;
}

bool CurrencyManager::PurchaseWithGems(int price) {
    const bool affordable = CanAffordWithGems(price);
    if (affordable) SubtractGems(price);
    Log::Info("{}", affordable ? "Item purchased with gems!" : "Not enough gems!");
    return affordable;
}

}  // namespace zovu::client

#include "moc_CurrencyManager.cpp"
