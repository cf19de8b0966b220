#include "client/shell/save/CurrencyManager.h"
#include "simulation/schema/steal/StealItemComponents.h"
#include "tests/client/steal/StealWorldTest.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

using StealHudTest = StealWorldTest;

TEST_F(StealHudTest, FollowsTheBalancesAndTheGuaranteedSpawns) {
    PlaySteal();
    EXPECT_EQ(TextOf("cashCounter"), "$500");

    Store().SetBalance(1500);
    Store().SetRebirthCount(3);
    CurrencyManager::Instance().SaveCoins(20);
    CurrencyManager::Instance().SaveGems(7);
    EXPECT_EQ(TextOf("StealCurrencyBar"), "$1.5K 3 20 7");

    auto& timer = Frame().GetOrAddSingleton<PlunderpopSpawnTimer>();
    timer.LegendaryTime = 239.9_fx;
    timer.MythicTime = 773.9_fx;
    Advance(0.5);
    EXPECT_EQ(TextOf("GuaranteedSpawnView"), "Legendary in 00:59 Mythic in 02:05");
}

}  // namespace
}  // namespace zovu::client
