/*
 * Buys server luck from two rivals and from the local player and checks the levels announced to a
 * listener, including a purchase predicted without knowledge of a rival's.
 */
#include "client/steal/match/StealServerLuckManager.h"
#include "simulation/schema/steal/StealItemComponents.h"
#include "tests/client/steal/StealWorldTest.h"

namespace zovu::client {
namespace {

using namespace simulation;

using StealServerLuckManagerTest = StealWorldTest;

TEST_F(StealServerLuckManagerTest, FollowsTheLevelThatAnyoneBuys) {
    PlaySteal();
    EXPECT_EQ(TakeToast(), "");
    std::vector<int> levels;
    // Declared after the vector that the lambda fills, so it is destroyed first and ends the
    // connection while the vector still exists.
    const QObject listener;
    QObject::connect(StealServerLuckManager::Instance(), &StealServerLuckManager::OnLuckLevelChanged, &listener,
                     [&](int level) { levels.push_back(level); });
    AddRival().Send(CommandBuyServerLuck{});
    EXPECT_EQ(TakeToast(), "Server luck is on!");

    // The prediction takes the wrong level, since it knows nothing of the rival's purchase.
    SetLatency(20);
    Advance(0.5);
    ZovuSim::Send(CommandBuyServerLuck{});
    Step(2);
    AddRival().Send(CommandBuyServerLuck{});
    Advance(0.5);
    // With 0.1 left, the next half second runs the luck out, which gives the final 0.
    Frame().FindSingleton<StealServerComponent>()->LuckTimeRemaining = 0.1_fx;
    Advance(0.5);
    EXPECT_THAT(levels, testing::ElementsAre(1, 2, 3, 0));
}

}  // namespace
}  // namespace zovu::client
