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
        const int64_t direction = ray.Direction[axis].Raw;
        Scale[axis] = direction == 0 ? 0 : (int64_t{1} << 30) / direction;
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
    Reach = ray.Length.Raw;
}

BoundsTree::Sweep::Entries BoundsTree::Sweep::Enter(const Node& node, unsigned children) const {
    // An offset from the origin times the scale, shifted back by 14 bits, is a distance within 2^-14 of itself and a
    // unit; offsets are below 2^32 and scales at most 2^30, so the products stay below 2^62.
    constexpr int64_t kFar = int64_t{1} << 62;
    constexpr int64_t kSlack = 64;  // more than a shape's own rounding, in raw units
    Entries entries = {kMissed, kMissed, kMissed, kMissed};
    for (unsigned rest = node.Overlaps(Extent) & children; rest != 0; rest &= rest - 1) {
        const int child = std::countr_zero(rest);
        int64_t entry = -kFar;
        int64_t exit = kFar;
        for (size_t axis = 0; axis < 3; ++axis) {
            const int64_t low = ((node.Low[axis][child] - Origin[axis]) * Scale[axis]) >> 14;
            const int64_t high = ((node.High[axis][child] - Origin[axis]) * Scale[axis]) >> 14;
            if (Scale[axis] == 0) continue;
            entry = std::max(entry, std::min(low, high));
            exit = std::min(exit, std::max(low, high));
        }
        const int64_t early = entry - (std::abs(entry) >> 10) - kSlack;
        const int64_t late = exit + (std::abs(exit) >> 10) + kSlack;
        if (early <= late && late >= 0 && early <= Reach) entries[child] = std::max<int64_t>(early, 0);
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
