/*
 * Lets the local player walk to one coin while an idle opponent stands at another, in an online
 * match with latency, and checks the balance and the views that are left.
 */
#include <gmock/gmock.h>

#include "client/shell/currency/CoinsProvider.h"
#include "client/views/pickups/Coin.h"
#include "platform/engine/scene/World.h"
#include "simulation/schema/movement/Pickups.h"
#include "tests/client/support/MatchTest.h"

namespace zovu::client {

namespace {

using namespace engine;
using testing::SizeIs;

using CoinTest = MatchTest;

TEST_F(CoinTest, OnlyTheLocalPlayersCoinIsCreditedAndBothViewsGo) {
    WriteYard(R"({"At": [[0, 1, 6], [8, 1, 0]], "Template": "Coin"})");
    PlayOnline(kYard);
    // With 3 in each coin, a balance that counted both would rise by 6.
    for (auto [entity, coin] : Frame().Each<simulation::CoinComponent>()) coin.Amount = 3;
    const int coinsBefore = GameCoinsProvider::Coins();
    AddIdleOpponent({8, 0, 0});
    SetLatency(8);
    // Both coins must still be there at this point, or their disappearance below would prove
    // nothing.
    ASSERT_THAT(FindComponents<Coin>(), SizeIs(2));

    ASSERT_TRUE(WalkTo({0, 0, 7}));
    Advance(2);
    EXPECT_EQ(GameCoinsProvider::Coins(), coinsBefore + 3);
    EXPECT_THAT(FindComponents<EntityViewBinding>(), SizeIs(2)) << "the two characters";
}

}  // namespace
}  // namespace zovu::client
