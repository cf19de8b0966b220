#include <gtest/gtest.h>

#include "platform/lockstep/physics/geometry/BoxCollision.h"

namespace zovu::lockstep {
namespace {

constexpr Fixed64 kMargin = 0.02_fx;

PlacedShape BoxAt(const FixedVector3& size, const FixedVector3& position, Fixed64 turn = 0) {
    return PlacedShape::Of(Shape::Box(size), position, FixedQuaternion::Euler(0, turn, 0));
}

void ExpectSame(const Manifold& actual, const Manifold& expected) {
    ASSERT_EQ(actual.Count, expected.Count);
    EXPECT_EQ(actual.Normal, expected.Normal);
    for (size_t i = 0; i < expected.Count; ++i) {
        EXPECT_EQ(actual.Storage[i].Position, expected.Storage[i].Position) << i;
        EXPECT_EQ(actual.Storage[i].Separation, expected.Storage[i].Separation) << i;
    }
}

// A crate turned half a right angle stands by the corner of a small tile, clear of it along its own diagonal, and on a
// large tile. What a box test keeps from the pair before must never carry over to a floor of another size or turn.
TEST(BoxCollisionTest, ACrateMeetsEachTileAsIfItWereTheFirst) {
    const PlacedShape crate = BoxAt({1, 1, 1}, {1.6_fx, 0.45_fx, 1.6_fx}, 45);
    const PlacedShape tiles[] = {BoxAt({2, 1, 2}, {0, -0.5_fx, 0}), BoxAt({4, 1, 4}, {0, -0.5_fx, 0}),
                                 BoxAt({2, 1, 2}, {0.4_fx, -0.5_fx, 0.4_fx}, 20)};
    const PlacedShape elsewhere = BoxAt({3, 3, 3}, {40, 40, 40}, 10);

    std::vector<Manifold> alone;
    for (const PlacedShape& tile : tiles) {
        CollideBoxes(elsewhere, elsewhere, kMargin);
        alone.push_back(CollideBoxes(crate, tile, kMargin));
    }
    EXPECT_EQ(alone[0].Count, 0U);
    EXPECT_EQ(alone[1].Count, 4U);
    EXPECT_GT(alone[2].Count, 0U);

    for (size_t before = 0; before < std::size(tiles); ++before) {
        for (size_t now = 0; now < std::size(tiles); ++now) {
            SCOPED_TRACE(testing::Message() << "tile " << now << " after tile " << before);
            CollideBoxes(crate, tiles[before], kMargin);
            ExpectSame(CollideBoxes(crate, tiles[now], kMargin), alone[now]);
        }
    }
}

}  // namespace
}  // namespace zovu::lockstep
