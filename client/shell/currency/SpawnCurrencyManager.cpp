/*
 * Turns static calls into signals of the single instance; a claim made while nobody is connected
 * is not kept.
 */
#include "client/shell/currency/SpawnCurrencyManager.h"

namespace zovu::client {

void SpawnCurrencyManager::ClaimCoins(const Model& model) {
    emit Instance().OnCoinsClaimed(model);
}

void SpawnCurrencyManager::ClaimCrystals(const Model& model) {
    emit Instance().OnCrystalsClaimed(model);
}

}  // namespace zovu::client

#include "moc_SpawnCurrencyManager.cpp"
