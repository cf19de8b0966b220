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
    for (size_t axis = 0; axis < 3; ++axis) {
        Origin[axis] = Bounds::Narrow(ray.Origin[axis]);
        Direction[axis] = ray.Direction[axis].Raw;
    }
    Shorten(ray);
}

void BoundsTree::Sweep::Shorten(const Ray& ray) {
    // A shape that the ray hits at its very end lies in bounds that reach beyond it; rounding must not lose it.
    constexpr int32_t kSlack = 64;
    Extent = Bounds::Between(ray.Origin, ray.PointAt(ray.Length));
    for (size_t axis = 0; axis < 3; ++axis) {
        Extent.Low[axis] = std::max(Extent.Low[axis], INT32_MIN + 1 + kSlack) - kSlack;
        Extent.High[axis] = std::min(Extent.High[axis], INT32_MAX - 1 - kSlack) + kSlack;
    }

    // A point at distance t lies at 2 |d|^2 t / 2^16 in the units of an entry.
    const Int128 squaredLength =
        Int128{Direction[0]} * Direction[0] + Int128{Direction[1]} * Direction[1] + Int128{Direction[2]} * Direction[2];
    const Int128 reach = (2 * squaredLength * std::max<int64_t>(ray.Length.Raw, 0)) >> Fixed64::kFractionBits;
    Reach = reach < INT64_MAX ? static_cast<int64_t>(reach) : INT64_MAX - 1;
}

BoundsTree::Sweep::Entries BoundsTree::Sweep::Enter(const Node& node, unsigned children) const {
    Entries entries = {kMissed, kMissed, kMissed, kMissed};
    for (unsigned rest = node.Overlaps(Extent) & children; rest != 0; rest &= rest - 1) {
        const int child = std::countr_zero(rest);
        int64_t offset[3];
        int64_t size[3];
        for (size_t axis = 0; axis < 3; ++axis) {
            offset[axis] = int64_t{node.Low[axis][child]} + node.High[axis][child] - 2 * Origin[axis];
            size[axis] = int64_t{node.High[axis][child]} - node.Low[axis][child];
        }
        // Seen along each axis in turn, the line must not pass beside the box.
        const auto passesBeside = [&](size_t u, size_t v) {
            return std::abs(offset[u] * Direction[v] - offset[v] * Direction[u]) >
                   size[u] * std::abs(Direction[v]) + size[v] * std::abs(Direction[u]);
        };
        if (passesBeside(0, 1) || passesBeside(1, 2) || passesBeside(2, 0)) continue;
        int64_t entry = 0;
        for (size_t axis = 0; axis < 3; ++axis)
            entry += offset[axis] * Direction[axis] - size[axis] * std::abs(Direction[axis]);
        entries[child] = entry <= Reach ? std::max<int64_t>(entry, 0) : kMissed;
    }
    return entries;
}

size_t BoundsTree::PushNearestLast(const Sweep::Entries& entries, int firstPlace,
                                   std::array<Pending, kMaxPending>& stack, size_t size) {
    const size_t bottom = size;
    for (int child = 0; child < 4; ++child) {
        const int64_t entry = entries[child];
        if (entry == Sweep::kMissed) continue;
        // Farther children lie deeper, and of two that begin alike the later one.
        size_t place = size++;
        for (; place > bottom && stack[place - 1].Entry <= entry; --place) stack[place] = stack[place - 1];
        stack[place] = {firstPlace + child, entry};
    }
    return size;
}

}  // namespace zovu::lockstep
