/*
 * Finds a way between two entities over a graph of path points. Each entity is first matched to
 * its nearest node; the search then works on indices into the positions, with one Visit per index,
 * and the predecessors it recorded are followed back from the goal to fill the caller's list.
 */
#include "simulation/bots/PathFinder.h"

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/physics/ScratchVector.h"
#include "simulation/schema/bots/PathComponents.h"

namespace zovu::simulation {
namespace {

using PathFinder::NodePositions;

// A node goes by its place among the positions.
constexpr int kNoNode = -1;

struct Visit {
    enum class Stage : uint8_t { Unseen, Open, Closed };

    Stage Reached = Stage::Unseen;
    int CameFrom = kNoNode;
    Fixed64 Cost;      ///< of the best way here so far
    Fixed64 Estimate;  ///< that, and the straight line on to the goal
};

/// Its order breaks ties, and so decides the path: a new node takes the slot that was freed last.
class OpenSet {
public:
    bool IsEmpty() const { return slots_.empty(); }

    // With slots A, B, C, taking B leaves a hole that the next node D fills. If C and D then have
    // equal estimates, D wins, as min_element returns the first of the smallest.
    void Add(int node) {
        if (freed_.empty()) return slots_.push_back(node);
        slots_[freed_.back()] = node;
        freed_.pop_back();
    }

    int TakeLowestEstimate(const std::vector<Visit>& visits) {
        const auto estimate = [&](int node) { return node == kNoNode ? kFixedMax : visits[node].Estimate; };
        const auto slot = std::ranges::min_element(slots_, {}, estimate);
        const int node = std::exchange(*slot, kNoNode);
        freed_.push_back(static_cast<int>(slot - slots_.begin()));
        // IsEmpty looks at slots_ alone, so the holes must be cleared once nothing else is left;
        // otherwise the search would go on and use kNoNode as an index.
        if (freed_.size() == slots_.size()) {
            slots_.clear();
            freed_.clear();
        }
        return node;
    }

private:
    ScratchVector<int> slots_;
    ScratchVector<int> freed_;
};

int FindNearest(const SimFrame& frame, EntityHandle entity, NodePositions nodes) {
    const FixedVector3& position = frame.Get<EntityTransform>(entity).Position;
    const auto distance = [&](const auto& node) { return Distance(node.Value, position); };
    return static_cast<int>(std::ranges::min_element(nodes, {}, distance) - nodes.begin());
}

void ReconstructPath(const std::vector<Visit>& visits, int goal, NodePositions nodes, ListView<EntityHandle> path) {
    // For a way S, A, G this adds G and A and ends at S, so the start is left out; the reversal
    // gives A, G. If start and goal are one node, the empty path lets it in once, and the break
    // keeps the loop from moving on to kNoNode.
    for (int node = goal; path.IsEmpty() || visits[node].CameFrom != kNoNode; node = visits[node].CameFrom) {
        path.Add(nodes.begin()[node].Key);
        if (visits[node].CameFrom == kNoNode) break;
    }
    std::ranges::reverse(path);
}

void Search(const SimFrame& frame, NodePositions nodes, int start, int goal, ListView<EntityHandle> path) {
    const auto distance = [&](int a, int b) { return Distance(nodes.begin()[a].Value, nodes.begin()[b].Value); };
    ScratchVector<Visit> visits;
    visits.resize(nodes.Count());
    visits[start] = {Visit::Stage::Open, kNoNode, 0, distance(start, goal)};
    OpenSet open;
    open.Add(start);

    while (!open.IsEmpty()) {
        const int current = open.TakeLowestEstimate(visits);
        if (current == goal) return ReconstructPath(visits, goal, nodes, path);
        visits[current].Reached = Visit::Stage::Closed;

        for (const EntityHandle edge : frame.Resolve(frame.Get<PathPointLite>(nodes.begin()[current].Key).Points)) {
            const auto next = static_cast<int>(
                std::ranges::find(nodes, edge, [](const auto& node) { return node.Key; }) - nodes.begin());
            // Edges to points outside the given positions are ignored. Closed nodes need no second
            // look, since a straight-line estimate never falls by more than the edge costs.
            if (next == nodes.Count() || visits[next].Reached == Visit::Stage::Closed) continue;

            const Fixed64 cost = visits[current].Cost + distance(current, next);
            const bool isOpen = visits[next].Reached == Visit::Stage::Open;
            if (isOpen && cost >= visits[next].Cost) continue;
            if (!isOpen) open.Add(next);
            // An open node keeps its slot when improved; its new estimate is read from here on the
            // next take. Cost 3, an edge of 4 and 5 left to the goal store 7 and 12.
            visits[next] = {Visit::Stage::Open, current, cost, cost + distance(next, goal)};
        }
    }
}

}  // namespace

void PathFinder::FindPath(const SimFrame& frame, EntityHandle start, EntityHandle goal, NodePositions nodes,
                          ListView<EntityHandle> path) {
    path.Clear();
    // Without nodes there is no nearest one, and the search would index an empty list.
    if (!nodes.IsEmpty()) Search(frame, nodes, FindNearest(frame, start, nodes), FindNearest(frame, goal, nodes), path);
    if (path.IsEmpty()) frame.Log().Error("Cant find path to the target");
}

}  // namespace zovu::simulation
