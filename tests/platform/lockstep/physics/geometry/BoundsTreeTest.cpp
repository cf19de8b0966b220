#include <random>
#include <set>

#include <gtest/gtest.h>

#include "platform/lockstep/physics/geometry/BoundsTree.h"

namespace zovu::lockstep {
namespace {

Bounds RandomBox(std::mt19937& random) {
    std::uniform_int_distribution<int> place(-20, 20);
    std::uniform_int_distribution<int> reach(1, 8);
    const FixedVector3 center{place(random), place(random), place(random)};
    return Bounds::Around(center, FixedVector3{reach(random), reach(random), reach(random)} / 4);
}

// Boxes move in batches, some leave and come back, and searches come between the batches and within them: every
// search finds exactly what a look at each box finds, as the boxes stand at that moment.
TEST(BoundsTreeTest, SearchesBetweenAndWithinBatchesOfMovesFindTheBoxesAsTheyStand) {
    constexpr int kLeaves = 40;
    std::mt19937 random(7);
    BoundsTree tree;
    tree.Reset(kLeaves);
    std::vector<Bounds> boxes(kLeaves);
    std::uniform_int_distribution<int> anyLeaf(0, kLeaves - 1);

    for (int round = 0; round < 200; ++round) {
        for (int move = round % 7; move >= 0; --move) {
            const int leaf = anyLeaf(random);
            boxes[leaf] = move == 3 ? Bounds{} : RandomBox(random);
            tree.Set(leaf, boxes[leaf]);
        }

        const Bounds probe = RandomBox(random);
        std::set<int> expected;
        for (int leaf = 0; leaf < kLeaves; ++leaf) {
            if (boxes[leaf].Overlaps(probe)) expected.insert(leaf);
        }
        std::set<int> found;
        tree.VisitOverlaps(probe, [&](int leaf) { found.insert(leaf); });
        ASSERT_EQ(found, expected) << "round " << round;

        // A ray from inside a box always visits it.
        const int from = anyLeaf(random);
        if (boxes[from].Low[0] > boxes[from].High[0]) continue;
        FixedVector3 origin;
        for (int axis = 0; axis < 3; ++axis) {
            origin[axis] = Fixed64::FromRaw((int64_t{boxes[from].Low[axis]} + boxes[from].High[axis]) / 2);
        }
        const Ray ray{origin, FixedVector3{1, 2, -2} / 3, 30};
        BoundsTree::Sweep sweep(ray);
        bool visited = false;
        tree.VisitAlong(ray, sweep, [&](int leaf) { visited |= leaf == from; });
        ASSERT_TRUE(visited) << "round " << round;
    }
}

}  // namespace
}  // namespace zovu::lockstep
