#pragma once

#include <bit>
#include <span>
#include <vector>

#include "platform/lockstep/physics/geometry/Bounds.h"
#include "platform/lockstep/physics/geometry/Ray.h"

namespace zovu::lockstep {

/// Finds the numbered boxes that lie near a place. It is a complete tree with four children to a node, so its form
/// depends on the present boxes alone, never on the edits that led there, and searches go in the order of the leaves.
/// It is fast when boxes with neighbouring numbers lie near each other.
class BoundsTree {
public:
    /// An order of the given boxes that suits the tree.
    static std::vector<int> SpatialOrder(std::span<const Bounds> boxes);

    static int CapacityFor(int leafCount);
    int Capacity() const { return 3 * static_cast<int>(nodes_.size()) + 1; }

    /// Empties the tree and makes room for at least so many leaves.
    void Reset(int leafCount);

    void Set(int leaf, const Bounds& bounds);

    /// Calls visit(leaf) for each box that overlaps the bounds.
    template <class Visitor>
    void VisitOverlaps(const Bounds& bounds, Visitor&& visit) const {
        Search([&bounds](const Node& node) { return node.Overlaps(bounds); }, visit);
    }

    /// Calls visit(leaf) for each box that the ray crosses. The visitor may shorten the ray.
    template <class Visitor>
    void VisitAlong(const Ray& ray, Visitor&& visit) const {
        Sweep sweep(ray);
        Search([&sweep](const Node& node) { return sweep.Crosses(node); },
               [&](int leaf) {
                   const Fixed64 length = ray.Length;
                   visit(leaf);
                   if (ray.Length != length) sweep = Sweep(ray);
               });
    }

private:
    using Lanes = int32_t __attribute__((vector_size(16)));

    /// The boxes of four children, side by side for the processor's vector unit.
    struct Node {
        Lanes Low[3];
        Lanes High[3];

        void SetChild(int child, const Bounds& bounds);
        Bounds Union() const;

        /// One bit for each child.
        unsigned Overlaps(const Bounds& bounds) const {
            Lanes apart{};
            for (size_t axis = 0; axis < 3; ++axis)
                apart |= (Low[axis] > bounds.High[axis]) | (High[axis] < bounds.Low[axis]);
            const Lanes bits = ~apart & Lanes{1, 2, 4, 8};
            return static_cast<unsigned>(bits[0] | bits[1] | bits[2] | bits[3]);
        }
    };

    struct Sweep {
        Bounds Extent;
        std::array<int64_t, 3> Origin;
        std::array<int64_t, 3> Direction;

        explicit Sweep(const Ray& ray);

        /// One bit for each child.
        unsigned Crosses(const Node& node) const;
    };

    template <class ChildTest, class Visitor>
    void Search(ChildTest&& testChildren, Visitor&& visit) const {
        const int nodeCount = static_cast<int>(nodes_.size());
        if (nodeCount == 0) return;

        // Four bits for each level: the children that are still to be visited.
        uint64_t pending = testChildren(nodes_[0]);
        for (int node = 0; pending != 0;) {
            if ((pending & 15) == 0) {
                pending >>= 4;
                node = (node - 1) >> 2;
                continue;
            }
            const int child = 4 * node + 1 + std::countr_zero(pending);
            pending &= pending - 1;
            if (child >= nodeCount) {
                visit(child - nodeCount);
            } else {
                node = child;
                pending = pending << 4 | testChildren(nodes_[node]);
            }
        }
    }

    /// The children of node n are 4n + 1 to 4n + 4; the numbers past the last node are the leaves.
    std::vector<Node> nodes_;
};

}  // namespace zovu::lockstep
