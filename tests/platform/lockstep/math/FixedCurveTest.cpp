/*
 * Checks curves between, at and outside their keys. An eased segment flattens out at both ends: a
 * quarter of the way, 3/16 - 2/64 = 0.15625 of the rise of 10 gives 11.5625.
 */
#include "platform/lockstep/math/FixedCurve.h"
#include "tests/platform/lockstep/math/FixedMatchers.h"

namespace zovu::lockstep {
namespace {

TEST(FixedCurveTest, FollowsItsTangentsAndHoldsItsEnds) {
    const FixedCurve eased{{{1, 10}, {3, 20}}};
    EXPECT_EQ(eased.Evaluate(0), 10);
    EXPECT_EQ(eased.Evaluate(1.5_fx), 11.5625_fx);
    EXPECT_EQ(eased.Evaluate(3), 20);

    const FixedCurve linear = FixedCurve::Linear({{1, 10}, {3, 20}, {4, 0}});
    EXPECT_EQ(linear.Evaluate(1.5_fx), 12.5_fx);
    EXPECT_EQ(linear.Evaluate(3.25_fx), 15);
    EXPECT_EQ(FixedCurve{}.Evaluate(1), 0);
}

}  // namespace
}  // namespace zovu::lockstep
