#include <gtest/gtest.h>

#include "platform/lockstep/physics/geometry/Proximity.h"

namespace zovu::lockstep {
namespace {

// A ball whose centre lies on the core of a character, or on another ball's, gives no direction of its own. Its way
// out must not depend on how it has spun, which a ball placed unturned and one placed with its spin would not share.
TEST(ProximityTest, ABallOnAnotherCoreGoesOutTheSameWayHoweverItHasSpun) {
    const PlacedShape others[] = {PlacedShape::Of(Shape::Capsule(0.4_fx, 1.8_fx), {2, 1, 3}, {}),
                                  PlacedShape::Of(Shape::Sphere(0.5_fx), {2, 1, 3}, {})};
    for (const PlacedShape& other : others) {
        std::optional<FixedVector3> way;
        for (const Fixed64 spin : {0_fx, 30_fx, 100_fx, 250_fx}) {
            PlacedShape ball = PlacedShape::Of(Shape::Sphere(0.5_fx), {2, 1, 3}, {});
            ball.Rotation = FixedMatrix3::FromRotation(FixedQuaternion::Euler(spin, spin / 2, 0));
            const auto proximity = MeasureRound(ball, other, 0);
            ASSERT_TRUE(proximity);
            EXPECT_LT(proximity->Separation, 0);
            if (!way) way = proximity->Normal;
            EXPECT_EQ(proximity->Normal, *way) << "spun by " << spin.ToDouble();
        }
    }
}

}  // namespace
}  // namespace zovu::lockstep
