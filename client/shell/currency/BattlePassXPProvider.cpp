/*
 * Passes experience on to `BattlePassManager` and compares its level with the one remembered from
 * before, starting with the level found at creation.
 */
#include "client/shell/currency/BattlePassXPProvider.h"

#include "client/shop/battlepass/BattlePassManager.h"
#include "platform/engine/core/Log.h"

namespace zovu::client {

void BattlePassXPProvider::GainXP(int amount) {
    if (amount == 0) return;
    BattlePassManager& battlePass = BattlePassManager::Instance();
    battlePass.GainXP(amount);
    // The new level is remembered in the same step. A gain that leads from level 3 to 5 emits one
    // signal, with 5.
    if (std::exchange(currentLevel_, battlePass.CurrentLevel()) == battlePass.CurrentLevel()) return;
    engine::Log::Info("[BattlePassXPProvider] OnBattlePassLevelChanged Invoke");
    emit OnBattlePassLevelChanged(currentLevel_);
}

void BattlePassXPProvider::OnCreate() {
    if (Instance() != this) return Destroy();
    currentLevel_ = BattlePassManager::Instance().CurrentLevel();
}

}  // namespace zovu::client

#include "moc_BattlePassXPProvider.cpp"
