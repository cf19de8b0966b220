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
    FloatNode emptyFloats{};
    for (int child = 0; child < 4; ++child) emptyFloats.SetChild(child, {});
    floatNodes_.assign(nodes_.size(), emptyFloats);
    unsettledNodes_.clear();
    isUnsettled_.assign(nodes_.size(), 0);
}

void BoundsTree::Set(int leaf, const Bounds& bounds) {
    SetInParent(static_cast<int>(nodes_.size()) + leaf, bounds, unsettledNodes_);
}

void BoundsTree::SetInParent(int place, const Bounds& bounds, std::vector<int>& unsettled) const {
    const int parent = (place - 1) / 4;
    nodes_[parent].SetChild((place - 1) % 4, bounds);
    floatNodes_[parent].SetChild((place - 1) % 4, bounds);
    if (parent > 0 && !isUnsettled_[parent]) {
        isUnsettled_[parent] = 1;
        unsettled.push_back(parent);
    }
}

void BoundsTree::SettleNodes() const {
    // The tree is complete, so its leaves lie at one depth: the nodes of each round lie at one depth too, and none is
    // settled before all of its children are.
    std::vector<int>& parents = unsettledParents_;
    while (!unsettledNodes_.empty()) {
        for (const int node : unsettledNodes_) {
            isUnsettled_[node] = 0;
            SetInParent(node, nodes_[node].Union(), parents);
        }
        unsettledNodes_.swap(parents);
        parents.clear();
    }
}

void BoundsTree::Node::SetChild(int child, const Bounds& bounds) {
    for (size_t axis = 0; axis < 3; ++axis) {
        Low[axis][child] = bounds.Low[axis];
        High[axis][child] = bounds.High[axis];
    }
}

float BoundsTree::FloatBelow(int32_t value) {
    const float nearest = static_cast<float>(value);
    if (static_cast<int64_t>(nearest) <= value) return nearest;
    return std::bit_cast<float>(std::bit_cast<int32_t>(nearest) + (nearest > 0 ? -1 : 1));
}

float BoundsTree::FloatAbove(int32_t value) {
    const float nearest = static_cast<float>(value);
    if (static_cast<int64_t>(nearest) >= value) return nearest;
    return std::bit_cast<float>(std::bit_cast<int32_t>(nearest) + (nearest > 0 ? 1 : -1));
}

void BoundsTree::FloatNode::SetChild(int child, const Bounds& bounds) {
    // Far enough that no distance to it reaches a ray's length, and near enough that none is endless.
    constexpr float kBeyond = 0x1p100f;
    const bool isEmpty = bounds.Low[0] > bounds.High[0];
    for (size_t axis = 0; axis < 3; ++axis) {
        if (isEmpty) {
            Low[axis][child] = kBeyond;
            High[axis][child] = kBeyond;
            continue;
        }
        Low[axis][child] = FloatBelow(bounds.Low[axis]);
        High[axis][child] = FloatAbove(bounds.High[axis]);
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
    isOrdered_ = ray.Length > kShortRay;
    if (!isOrdered_) {
        extent_ = SplatBounds(ExtentOf(ray));
        return;
    }
    for (size_t axis = 0; axis < 3; ++axis) {
        const int32_t origin = Bounds::Narrow(ray.Origin[axis]);
        const int64_t direction = ray.Direction[axis].Raw;
        if (direction == 0) {
            // Where the ray does not move, its extent is the origin and the slack.
            extentLow_[axis] = Floats{} + FloatBelow(WidenedLow(origin));
            extentHigh_[axis] = Floats{} + FloatAbove(WidenedHigh(origin));
            continue;
        }
        moving_ |= 1u << axis;
        lowOrigin_[axis] = Floats{} + FloatAbove(origin);
        highOrigin_[axis] = Floats{} + FloatBelow(origin);
        // A unit direction's raw value is exact as a float.
        scale_[axis] = Floats{} + 65536.0f / static_cast<float>(direction);
    }
}

void BoundsTree::Sweep::Shorten(const Ray& ray) {
    // Rounded up, so that no box within the length is left out.
    reach_ = static_cast<float>(ray.Length.Raw);
    if (static_cast<double>(reach_) < static_cast<double>(ray.Length.Raw))
        reach_ = std::bit_cast<float>(std::bit_cast<int32_t>(reach_) + 1);
}

Bounds BoundsTree::Sweep::ExtentOf(const Ray& ray) {
    Bounds extent = Bounds::Between(ray.Origin, ray.PointAt(ray.Length));
    for (size_t axis = 0; axis < 3; ++axis) {
        extent.Low[axis] = WidenedLow(extent.Low[axis]);
        extent.High[axis] = WidenedHigh(extent.High[axis]);
    }
    return extent;
}

// A shape that the ray hits at its very end lies in bounds that reach beyond it; rounding must not lose it.
int32_t BoundsTree::Sweep::WidenedLow(int32_t low) {
    return std::max(low, INT32_MIN + 1 + kExtentSlack) - kExtentSlack;
}

int32_t BoundsTree::Sweep::WidenedHigh(int32_t high) {
    return std::min(high, INT32_MAX - 1 - kExtentSlack) + kExtentSlack;
}

}  // namespace zovu::lockstep
