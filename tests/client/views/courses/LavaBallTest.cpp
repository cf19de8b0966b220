/*
 * Checks that a rolling ball starts small and grows, by measuring its scale when its view first
 * becomes active and again 0.6 seconds later.
 */
#include "client/session/binding/EntityViewBinding.h"
#include "simulation/schema/match/LevelComponents.h"
#include "tests/client/support/MatchTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using LavaBallTest = MatchTest;

TEST_F(LavaBallTest, ABallGrowsOutOfItsChuteInsteadOfPoppingIn) {
    Play("CourseLava");
    // An entity may have no view yet, or an inactive one, so both are passed over.
    const auto firstBall = [this] {
        for (auto [ball, rolling] : Frame().Each<simulation::DestroyableByDistance>()) {
            if (EntityViewBinding* view = EntityViewBinding::Find(ball); view && view->Object().IsActive())
                return &view->Object();
        }
        return static_cast<SceneObject*>(nullptr);
    };
    ASSERT_TRUE(AdvanceUntil([&] { return firstBall() != nullptr; }, 5));
    // Both measurements use this one object, so a newer ball cannot distort the comparison.
    SceneObject& ball = *firstBall();
    const float appearing = ball.LocalScale().x();
    Advance(0.6);
    const float grown = ball.LocalScale().x();

    EXPECT_GT(grown, 0.5f);
    EXPECT_LT(appearing, grown / 4);
}

}  // namespace
}  // namespace zovu::client
