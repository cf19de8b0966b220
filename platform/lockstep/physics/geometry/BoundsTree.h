#pragma once

#include <bit>
#include <limits>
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
    using Floats = float __attribute__((vector_size(16)));

    static Floats Larger(Floats a, Floats b) { return a > b ? a : b; }
    static Floats Smaller(Floats a, Floats b) { return a < b ? a : b; }

    /// One bit for each lane of a comparison that holds.
    static unsigned Holds(Lanes comparison) {
#if defined(__SSE__)
        return static_cast<unsigned>(__builtin_ia32_movmskps(std::bit_cast<Floats>(comparison)));
#else
        const Lanes bits = comparison & Lanes{1, 2, 4, 8};
        return static_cast<unsigned>(bits[0] | bits[1] | bits[2] | bits[3]);
#endif
    }

    /// One box in every lane, made once for a whole search.
    struct SplatBounds {
        Lanes Low[3];
        Lanes High[3];

        SplatBounds() = default;  ///< Unset.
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
            return ~Holds(apart) & 15;
        }
    };

    /// The same boxes in single floats, each side rounded outward, so that every box holds its own. An empty box lies
    /// far beyond the world on every side, where no ray enters it.
    struct FloatNode {
        Floats Low[3];
        Floats High[3];

        void SetChild(int child, const Bounds& bounds);
    };

    /// The nearest floats at or below and at or above an integer.
    static float FloatBelow(int32_t value);
    static float FloatAbove(int32_t value);

    static constexpr Fixed64 kShortRay = 1;

    struct Pending {
        int Place;  ///< A node, or past them a leaf.
        float Entry;
    };
    static constexpr size_t kMaxPending = 64;

public:
    /// A ray made ready to meet boxes, which serves every tree that the ray searches. A box's entry is where the ray
    /// enters it, in raw units of distance, moved towards the origin by more than any error, so that no box is passed
    /// over where its shapes could be hit. It is basic single-float operations, without fused ones, so it orders and
    /// rules out boxes alike on every machine; and it only decides which boxes are looked at, never what a shape is
    /// hit at.
    class Sweep {
    public:
        explicit Sweep(const Ray& ray);
        /// Follows the ray after a visitor has shortened it. The extent stays that of the whole ray, which still holds
        /// the shorter one.
        void Shorten(const Ray& ray);

        /// A box round the whole ray, which every shape that it may hit overlaps. A short ray searches by it alone.
        static Bounds ExtentOf(const Ray& ray);

    private:
        friend class BoundsTree;
        static constexpr int32_t kExtentSlack = 64;  ///< In raw units, on each side.

        static int32_t WidenedLow(int32_t low);
        static int32_t WidenedHigh(int32_t high);

        /// Pushes the children whose bits are given and that the ray enters, the nearest last, so that it comes off
        /// the stack first.
        template <bool kMovesOnEveryAxis>
        size_t PushEntered(const FloatNode& node, unsigned children, int firstPlace,
                           std::array<Pending, kMaxPending>& stack, size_t size) const;

        SplatBounds extent_;  ///< Set only for a ray that is not ordered.
        /// The origin on each axis, rounded up for the distances to the low sides of boxes and down for those to the
        /// high sides, which makes the distance to a near side the less and to a far side the more.
        Floats lowOrigin_[3];
        Floats highOrigin_[3];
        /// The raw distance along the ray for each raw unit on an axis: 2^16 over the direction, rounded.
        Floats scale_[3];
        /// The axes along which the ray moves, one bit each; on the others the extent alone decides, rounded outward.
        unsigned moving_ = 0;
        Floats extentLow_[3];
        Floats extentHigh_[3];
        float reach_ = 0;  ///< The length, rounded up.
        /// Whether boxes are met nearest first, or else by the extent alone in the order of the leaves: the extent of
        /// a short ray is nearly the ray itself, and the order matters little.
        bool isOrdered_ = false;
    };

    /// An order of the given boxes that suits the tree.
    static std::vector<int> SpatialOrder(std::span<const Bounds> boxes);

    static int CapacityFor(int leafCount);
    int Capacity() const { return 3 * static_cast<int>(nodes_.size()) + 1; }

    /// Empties the tree and makes room for at least so many leaves.
    void Reset(int leafCount);

    /// Takes the leaf's box at once; the nodes above it follow before the next search, so that the many boxes that
    /// move in a tick update each node once.
    void Set(int leaf, const Bounds& bounds);

    /// Calls visit(leaf) for each box that overlaps the bounds.
    template <class Visitor>
    void VisitOverlaps(const Bounds& bounds, Visitor&& visit, LeafRange skipped = {}) const {
        const SplatBounds splat(bounds);
        Settle();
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
        Settle();
        const auto visitLeaf = [&](int leaf) {
            const Fixed64 length = ray.Length;
            visit(leaf);
            if (ray.Length != length) sweep.Shorten(ray);
        };

        if (!sweep.isOrdered_) {
            Search([&](int node) { return nodes_[node].Overlaps(sweep.extent_) & ChildrenToTest(node, skipped); },
                   visitLeaf);
            return;
        }

        // Each node leaves at most three children behind, so the stack grows by three a level.
        std::array<Pending, kMaxPending> stack;
        stack[0] = {0, 0};
        const bool skips = skipped.First < skipped.End;
        const auto walk = [&](auto movesOnEveryAxis) {
            for (size_t size = 1; size > 0;) {
                const Pending next = stack[--size];
                if (next.Entry > sweep.reach_) continue;
                if (next.Place >= nodeCount) {
                    visitLeaf(next.Place - nodeCount);
                    continue;
                }
                const unsigned children = skips ? ChildrenToTest(next.Place, skipped) : 15;
                size = sweep.template PushEntered<decltype(movesOnEveryAxis)::value>(floatNodes_[next.Place], children,
                                                                                     4 * next.Place + 1, stack, size);
            }
        };
        if (sweep.moving_ == 7) {
            walk(std::true_type{});
        } else {
            walk(std::false_type{});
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

    /// Gives each node that a leaf below it changed since the last search its children's union, from the lowest nodes
    /// up. Every node then covers its leaves as if each box had been carried up the moment it was set.
    void Settle() const {
        if (!unsettledNodes_.empty()) SettleNodes();
    }
    void SettleNodes() const;
    /// Puts the box of a node or leaf into its parent, and notes the parent as unsettled, once.
    void SetInParent(int place, const Bounds& bounds, std::vector<int>& unsettled) const;

    /// The children of node n are 4n + 1 to 4n + 4; the numbers past the last node are the leaves. Searches settle
    /// the nodes first, which makes them change under a const tree: it serves one thread.
    mutable std::vector<Node> nodes_;
    mutable std::vector<FloatNode> floatNodes_;
    /// The nodes whose children changed while their parents' box of them did not, each once.
    mutable std::vector<int> unsettledNodes_;
    mutable std::vector<int> unsettledParents_;
    mutable std::vector<uint8_t> isUnsettled_;
};

template <bool kMovesOnEveryAxis>
size_t BoundsTree::Sweep::PushEntered(const FloatNode& node, unsigned children, int firstPlace,
                                      std::array<Pending, kMaxPending>& stack, size_t size) const {
    // The boxes hold their own, and the rounding of the origin makes each near side nearer and each far side farther,
    // so that every distance before its own rounding is one that rules out less than the exact one. Each difference
    // and product then rounds by at most 2^-24, and so does the scale: every distance is within 2^-22 of that. The
    // scale has the sign of the direction, so the lesser distance on an axis is to the side that the ray meets first.
    // The entry starts at zero and the exit endless, which axes along which the ray does not move keep.
    Floats entry{};
    Floats exit = Floats{} + std::numeric_limits<float>::infinity();
    Lanes apart{};
    for (size_t axis = 0; axis < 3; ++axis) {
        if (!kMovesOnEveryAxis && (moving_ >> axis & 1) == 0) {
            apart |= (node.Low[axis] > extentHigh_[axis]) | (node.High[axis] < extentLow_[axis]);
            continue;
        }
        const Floats toLow = (node.Low[axis] - lowOrigin_[axis]) * scale_[axis];
        const Floats toHigh = (node.High[axis] - highOrigin_[axis]) * scale_[axis];
        entry = Larger(entry, Smaller(toLow, toHigh));
        exit = Smaller(exit, Larger(toLow, toHigh));
    }
    // More than a shape's own rounding and the floats' error together, in raw units and in parts of the distance.
    constexpr float kSlack = 128;
    constexpr float kShare = 1.0f / 512;
    const Floats magnitude = std::bit_cast<Floats>(std::bit_cast<Lanes>(exit) & INT32_MAX);
    const Floats starts = Larger(entry - entry * kShare - kSlack, Floats{});
    const Floats ends = Smaller(exit + magnitude * kShare + kSlack, Floats{} + reach_);
    unsigned rest = children & Holds(starts <= ends);
    if (!kMovesOnEveryAxis) rest &= ~Holds(apart);

    // Farther children lie deeper, and of two that begin alike the later one.
    const size_t bottom = size;
    for (; rest != 0; rest &= rest - 1) {
        const int child = std::countr_zero(rest);
        const float start = starts[child];
        size_t place = size++;
        for (; place > bottom && stack[place - 1].Entry <= start; --place) stack[place] = stack[place - 1];
        stack[place] = {firstPlace + child, start};
    }
    return size;
}

}  // namespace zovu::lockstep
