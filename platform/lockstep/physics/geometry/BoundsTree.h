#pragma once

#include <bit>
#include <span>
#include <vector>

#include "platform/lockstep/physics/geometry/Bounds.h"
#include "platform/lockstep/physics/geometry/Ray.h"

namespace zovu::lockstep {

/// Leaves of a tree that a search passes over, as if they were empty: First to End, not including End.
struct LeafRange {
    int First = 0;
    int End = 0;
};

/// Finds the numbered boxes that lie near a place. It is a complete tree with four children to a node, so its form
/// depends on the present boxes alone, never on the edits that led there. Searches for overlaps go in the order of the
/// leaves, and along rays nearest first.
/// It is fast when boxes with neighbouring numbers lie near each other.
class BoundsTree {
private:
    using Lanes = int32_t __attribute__((vector_size(16)));
    using Lane = int32_t __attribute__((may_alias));

    static const Lane* LanesOf(const Lanes& lanes) { return reinterpret_cast<const Lane*>(&lanes); }

    /// One box in every lane, made once for a whole search.
    struct SplatBounds {
        Lanes Low[3];
        Lanes High[3];

        explicit SplatBounds(const Bounds& bounds) {
            for (size_t axis = 0; axis < 3; ++axis) {
                Low[axis] = Lanes{} + bounds.Low[axis];
                High[axis] = Lanes{} + bounds.High[axis];
            }
        }
    };

    /// The boxes of four children, side by side for the processor's vector unit.
    struct Node {
        Lanes Low[3];
        Lanes High[3];

        void SetChild(int child, const Bounds& bounds);
        Bounds Union() const;

        /// One bit for each child.
        unsigned Overlaps(const SplatBounds& bounds) const {
            Lanes apart{};
            for (size_t axis = 0; axis < 3; ++axis)
                apart |= (Low[axis] > bounds.High[axis]) | (High[axis] < bounds.Low[axis]);
            const Lanes bits = ~apart & Lanes{1, 2, 4, 8};
            return static_cast<unsigned>(bits[0] | bits[1] | bits[2] | bits[3]);
        }
    };

    static constexpr Fixed64 kShortRay = 1;

    struct Pending {
        int Place;  ///< A node, or past them a leaf.
        int64_t Entry;
    };
    static constexpr size_t kMaxPending = 64;

public:
    /// A ray made ready to meet boxes, which serves every tree that the ray searches. A box's entry is where the ray
    /// enters it, in raw units of distance, rounded towards the origin by more than any error, so that no box is passed
    /// over where its shapes could be hit. It is integer arithmetic, so it orders and rules out boxes alike on every
    /// machine.
    class Sweep {
    public:
        explicit Sweep(const Ray& ray);
        /// Follows the ray after a visitor has shortened it.
        void Shorten(const Ray& ray);

    private:
        friend class BoundsTree;
        static constexpr int64_t kFar = int64_t{1} << 62;

        /// Pushes the children whose bits are given and that the ray enters, the nearest last, so that it comes off
        /// the stack first.
        size_t PushEntered(const Node& node, unsigned children, int firstPlace, bool areLeaves, int64_t nodeEntry,
                           std::array<Pending, kMaxPending>& stack, size_t size) const;

        SplatBounds extent_{Bounds{}};
        std::array<int64_t, 3> origin_;
        /// 2^30 over the direction on each axis, rounded towards zero; zero on an axis along which the ray does not
        /// move, where the extent alone decides.
        std::array<int64_t, 3> scale_;
        /// Whether the ray runs toward lower values on each axis, and so enters a box at its high side.
        std::array<bool, 3> backward_;
        /// Added to the exit on each axis, which rules nothing out where the ray does not move.
        std::array<int64_t, 3> exitBias_;
        int64_t reach_ = 0;  ///< The length.
    };

    /// An order of the given boxes that suits the tree.
    static std::vector<int> SpatialOrder(std::span<const Bounds> boxes);

    static int CapacityFor(int leafCount);
    int Capacity() const { return 3 * static_cast<int>(nodes_.size()) + 1; }

    /// Empties the tree and makes room for at least so many leaves.
    void Reset(int leafCount);

    void Set(int leaf, const Bounds& bounds);

    /// Calls visit(leaf) for each box that overlaps the bounds.
    template <class Visitor>
    void VisitOverlaps(const Bounds& bounds, Visitor&& visit, LeafRange skipped = {}) const {
        const SplatBounds splat(bounds);
        Search([&](int node) { return nodes_[node].Overlaps(splat) & ChildrenToTest(node, skipped); }, visit);
    }

    /// Calls visit(leaf) for each box that the ray may cross: the nearest boxes first, or for a ray of a metre or less
    /// in the order of the leaves. The visitor may shorten the ray, and boxes that then begin beyond its end are left
    /// out. Which boxes are visited, and in what order, follows from the boxes and the ray alone. The sweep is of the
    /// ray as it is now.
    template <class Visitor>
    void VisitAlong(const Ray& ray, Sweep& sweep, Visitor&& visit, LeafRange skipped = {}) const {
        const int nodeCount = static_cast<int>(nodes_.size());
        if (nodeCount == 0) return;
        const auto visitLeaf = [&](int leaf) {
            const Fixed64 length = ray.Length;
            visit(leaf);
            if (ray.Length != length) sweep.Shorten(ray);
        };

        // The extent of a short ray is nearly the ray itself, and the order matters little.
        if (ray.Length <= kShortRay) {
            Search([&](int node) { return nodes_[node].Overlaps(sweep.extent_) & ChildrenToTest(node, skipped); },
                   visitLeaf);
            return;
        }

        // Each node leaves at most three children behind, so the stack grows by three a level.
        std::array<Pending, kMaxPending> stack;
        size_t size = 0;
        const auto open = [&](int node, int64_t entry) {
            const unsigned children = ChildrenToTest(node, skipped);
            const int firstPlace = 4 * node + 1;
            if (children != 0)
                size =
                    sweep.PushEntered(nodes_[node], children, firstPlace, firstPlace >= nodeCount, entry, stack, size);
        };
        open(0, 0);
        while (size > 0) {
            const Pending next = stack[--size];
            if (next.Entry > sweep.reach_) continue;
            if (next.Place < nodeCount) {
                open(next.Place, next.Entry);
                continue;
            }
            visitLeaf(next.Place - nodeCount);
        }
    }

private:
    /// One bit for each child of the node that is not a skipped leaf.
    unsigned ChildrenToTest(int node, LeafRange skipped) const {
        const int firstLeaf = 4 * node + 1 - static_cast<int>(nodes_.size());
        if (firstLeaf < 0 || skipped.First >= skipped.End || firstLeaf + 4 <= skipped.First || firstLeaf >= skipped.End)
            return 15;
        unsigned children = 0;
        for (int child = 0; child < 4; ++child) {
            const int leaf = firstLeaf + child;
            if (leaf < skipped.First || leaf >= skipped.End) children |= 1u << child;
        }
        return children;
    }

    template <class ChildTest, class Visitor>
    void Search(ChildTest&& testChildren, Visitor&& visit) const {
        const int nodeCount = static_cast<int>(nodes_.size());
        if (nodeCount == 0) return;

        // Four bits for each level: the children that are still to be visited.
        uint64_t pending = testChildren(0);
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
                pending = pending << 4 | testChildren(node);
            }
        }
    }

    /// The children of node n are 4n + 1 to 4n + 4; the numbers past the last node are the leaves.
    std::vector<Node> nodes_;
};

inline size_t BoundsTree::Sweep::PushEntered(const Node& node, unsigned children, int firstPlace, bool areLeaves,
                                             int64_t nodeEntry, std::array<Pending, kMaxPending>& stack,
                                             size_t size) const {
    // An offset from the origin times the scale, shifted back by 14 bits, is a distance within 2^-14 of itself and a
    // unit; offsets are below 2^32 and scales at most 2^30, so the products stay below 2^62. The scale has the sign of
    // the direction, so the side that the ray meets first gives the lesser distance, and the entry on an axis along
    // which the ray does not move is zero, which the entry of any box that it may meet reaches anyway.
    constexpr int64_t kSlack = 64;  // more than a shape's own rounding, in raw units
    unsigned rest = node.Overlaps(extent_) & children;
    if (rest == 0) return size;

    // A lone child has nothing to be ordered against, and the node's entry is a bound on its own; whether the ray
    // enters it is left to its children.
    constexpr unsigned kLoneBits = 1u << 1 | 1u << 2 | 1u << 4 | 1u << 8;  // the sets of four bits with one on
    if (!areLeaves && (kLoneBits >> rest & 1) != 0) {
        stack[size] = {firstPlace + std::countr_zero(rest), nodeEntry};
        return size + 1;
    }

    // Child by child from memory, which spares moving the lanes out of vector registers for each.
    const Lane* nearSide[3];
    const Lane* farSide[3];
    for (size_t axis = 0; axis < 3; ++axis) {
        nearSide[axis] = LanesOf(backward_[axis] ? node.High[axis] : node.Low[axis]);
        farSide[axis] = LanesOf(backward_[axis] ? node.Low[axis] : node.High[axis]);
    }
    const size_t bottom = size;
    for (; rest != 0; rest &= rest - 1) {
        const int child = std::countr_zero(rest);
        int64_t entry = 0;
        int64_t exit = kFar;
        for (size_t axis = 0; axis < 3; ++axis) {
            entry = std::max(entry, ((nearSide[axis][child] - origin_[axis]) * scale_[axis]) >> 14);
            exit = std::min(exit, (((farSide[axis][child] - origin_[axis]) * scale_[axis]) >> 14) + exitBias_[axis]);
        }
        const int64_t early = entry - (entry >> 10) - kSlack;
        const int64_t late = exit + (std::abs(exit) >> 10) + kSlack;
        if (early > late || late < 0 || early > reach_) continue;

        // Farther children lie deeper, and of two that begin alike the later one.
        const int64_t start = std::max<int64_t>(early, 0);
        size_t place = size++;
        for (; place > bottom && stack[place - 1].Entry <= start; --place) stack[place] = stack[place - 1];
        stack[place] = {firstPlace + child, start};
    }
    return size;
}

}  // namespace zovu::lockstep
