#include "client/shop/battlepass/BattlePassManager.h"
#include "platform/engine/storage/Preferences.h"
#include "tests/client/support/GameTest.h"

namespace zovu::client {
namespace {

using namespace engine;

class BattlePassScreens : public GameTest {};

TEST_F(BattlePassScreens, WithoutAndWithPremiumAndTheMenusBadge) {
    App().Get<Preferences>().SetString(
        "BattlePassProgress",
        R"({"battlePassID":"season-1","currentXP":600,"hasPremiumPass":false,"claimedRewardIDs":["free-1","free-2"]})");
    Boot();
    Advance(1.5);
    Screenshot("pass-free");
    Tap("UIBattlePass/closeButton");
    Advance(0.5);
    Screenshot("pass-menu-badge");
    BattlePassManager::Instance().BuyPremium();
    BattlePassManager::Instance().ClaimReward("premium-1");
    Tap("passButton");
    Advance(0.5);
    Screenshot("pass-premium");
}

}  // namespace
}  // namespace zovu::client
