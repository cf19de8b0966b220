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

BoundsTree::Sweep::Sweep(const Ray& ray) : extent_(ExtentOf(ray)) {
    Shorten(ray);
    // A short ray meets boxes by its extent alone, and never grows long.
    isOrdered_ = ray.Length > kShortRay && ray.Length <= kLongRay;
    if (!isOrdered_) return;
    for (size_t axis = 0; axis < 3; ++axis) {
        origin_[axis] = Lanes{} + Bounds::Narrow(ray.Origin[axis]);
        // A unit direction's raw value is exact as a float.
        const int64_t direction = ray.Direction[axis].Raw;
        scale_[axis] = Floats{} + (direction == 0 ? 0.0f : 65536.0f / static_cast<float>(direction));
        backward_[axis] = direction < 0;
        moving_ |= (direction != 0 ? 1u : 0u) << axis;
    }
}

void BoundsTree::Sweep::Shorten(const Ray& ray) {
    // Rounded up, so that no box within the length is left out.
    reach_ = static_cast<float>(ray.Length.Raw);
    if (static_cast<double>(reach_) < static_cast<double>(ray.Length.Raw))
        reach_ = std::bit_cast<float>(std::bit_cast<int32_t>(reach_) + 1);
}

Bounds BoundsTree::Sweep::ExtentOf(const Ray& ray) {
    // A shape that the ray hits at its very end lies in bounds that reach beyond it; rounding must not lose it.
    constexpr int32_t kSlack = 64;
    Bounds extent = Bounds::Between(ray.Origin, ray.PointAt(ray.Length));
    for (size_t axis = 0; axis < 3; ++axis) {
        extent.Low[axis] = std::max(extent.Low[axis], INT32_MIN + 1 + kSlack) - kSlack;
        extent.High[axis] = std::min(extent.High[axis], INT32_MAX - 1 - kSlack) + kSlack;
    }
    return extent;
}

}  // namespace zovu::lockstep
