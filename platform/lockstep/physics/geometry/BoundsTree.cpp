#include "platform/lockstep/physics/geometry/BoundsTree.h"

#include <cstdlib>
#include <numeric>

namespace zovu::lockstep {
namespace {

/// Halves the boxes along the axis on which their centres spread most, at a count that fills whole subtrees.
void SortSpatially(std::span<int> order, std::span<const Bounds> boxes) {
    if (order.size() <= 4) return;
    const auto centerOn = [boxes](size_t axis) {
        return [boxes, axis](int box) { return int64_t{boxes[box].Low[axis]} + boxes[box].High[axis]; };
    };
    const auto spreadOn = [&](size_t axis) {
        const auto [first, last] = std::ranges::minmax(order, {}, centerOn(axis));
        return centerOn(axis)(last) - centerOn(axis)(first);
    };
    std::ranges::stable_sort(order, {}, centerOn(std::ranges::max({size_t{0}, size_t{1}, size_t{2}}, {}, spreadOn)));

    const size_t split = std::bit_ceil(order.size()) / 2;
    SortSpatially(order.first(split), boxes);
    SortSpatially(order.subspan(split), boxes);
}

}  // namespace

std::vector<int> BoundsTree::SpatialOrder(std::span<const Bounds> boxes) {
    std::vector<int> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    SortSpatially(order, boxes);
    return order;
}

int BoundsTree::CapacityFor(int leafCount) {
    int capacity = 4;
    while (capacity < leafCount) capacity *= 4;
    return capacity;
}

void BoundsTree::Reset(int leafCount) {
    Node empty{};
    for (int child = 0; child < 4; ++child) empty.SetChild(child, {});
    nodes_.assign(CapacityFor(leafCount) / 3, empty);
}

void BoundsTree::Set(int leaf, const Bounds& bounds) {
    int place = static_cast<int>(nodes_.size()) + leaf;
    for (Bounds covered = bounds; place > 0;) {
        const int parent = (place - 1) / 4;
        nodes_[parent].SetChild((place - 1) % 4, covered);
        covered = nodes_[parent].Union();
        place = parent;
    }
}

void BoundsTree::Node::SetChild(int child, const Bounds& bounds) {
    for (size_t axis = 0; axis < 3; ++axis) {
        Low[axis][child] = bounds.Low[axis];
        High[axis][child] = bounds.High[axis];
    }
}

Bounds BoundsTree::Node::Union() const {
    Bounds all;
    for (int child = 0; child < 4; ++child) {
        all.Include({{Low[0][child], Low[1][child], Low[2][child]}, {High[0][child], High[1][child], High[2][child]}});
    }
    return all;
}

BoundsTree::Sweep::Sweep(const Ray& ray) {
    Shorten(ray);
    // A short ray meets boxes by its extent alone, and never grows long.
    if (ray.Length <= kShortRay) return;
    for (size_t axis = 0; axis < 3; ++axis) {
        origin_[axis] = Bounds::Narrow(ray.Origin[axis]);
        const int64_t direction = ray.Direction[axis].Raw;
        scale_[axis] = direction == 0 ? 0 : (int64_t{1} << 30) / direction;
        backward_[axis] = direction < 0;
        exitBias_[axis] = direction == 0 ? kFar : 0;
    }
}

void BoundsTree::Sweep::Shorten(const Ray& ray) {
    // A shape that the ray hits at its very end lies in bounds that reach beyond it; rounding must not lose it.
    constexpr int32_t kSlack = 64;
    Bounds extent = Bounds::Between(ray.Origin, ray.PointAt(ray.Length));
    for (size_t axis = 0; axis < 3; ++axis) {
        extent.Low[axis] = std::max(extent.Low[axis], INT32_MIN + 1 + kSlack) - kSlack;
        extent.High[axis] = std::min(extent.High[axis], INT32_MAX - 1 - kSlack) + kSlack;
    }
    extent_ = SplatBounds(extent);
    reach_ = ray.Length.Raw;
}

size_t BoundsTree::Sweep::PushEntered(const Node& node, unsigned children, int firstPlace, bool areLeaves,
                                      int64_t nodeEntry, std::array<Pending, kMaxPending>& stack, size_t size) const {
    // An offset from the origin times the scale, shifted back by 14 bits, is a distance within 2^-14 of itself and a
    // unit; offsets are below 2^32 and scales at most 2^30, so the products stay below 2^62. The scale has the sign of
    // the direction, so the side that the ray meets first gives the lesser distance, and the entry on an axis along
    // which the ray does not move is zero, which the entry of any box that it may meet reaches anyway.
    constexpr int64_t kSlack = 64;  // more than a shape's own rounding, in raw units
    unsigned rest = node.Overlaps(extent_) & children;
    if (rest == 0) return size;

    // A lone child has nothing to be ordered against, and the node's entry is a bound on its own; whether the ray
    // enters it is left to its children.
    if (!areLeaves && (rest & (rest - 1)) == 0) {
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
