#include "client/shop/Reward.h"

#include "client/shell/save/CurrencyManager.h"
#include "platform/engine/core/Log.h"

namespace zovu::client {

using namespace engine;

bool Reward::IsOwned() const {
    return false;
}

void Reward::Grant() const {
    switch (Type) {
        case RewardType::Coins:
            CurrencyManager::Instance().AddCoins(RewardValue);
            return Log::Info("Claimed {} coins", RewardValue);
        case RewardType::Gems:
            CurrencyManager::Instance().AddGems(RewardValue);
            return Log::Info("Claimed {} gems", RewardValue);
        default: return;
    }
}

}  // namespace zovu::client
