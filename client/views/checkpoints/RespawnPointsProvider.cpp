/*
 * Turns the scene's platforms into two parallel lists in map order, and answers questions about a
 * checkpoint by looking up its position in them. Initialize has to come before the lookups, as
 * until then the lists are empty and every position counts as unknown.
 */
#include "client/views/checkpoints/RespawnPointsProvider.h"

#include "client/session/binding/MapNodeView.h"
#include "client/views/checkpoints/RespawnPlatform.h"

namespace zovu::client {

using namespace lockstep;

int RespawnPointsProvider::Count() const {
    return static_cast<int>(Object().Scene().GetAllInChildren<RespawnPlatform>().size());
}

void RespawnPointsProvider::Initialize(int initialIndex) {
    platforms_ = Object().Scene().GetAllInChildren<RespawnPlatform>();
    std::ranges::sort(platforms_, {}, [](const auto* platform) { return MapNodeView::Of(*platform).Index(); });

    positions_.clear();
    for (RespawnPlatform* platform : platforms_) {
        // The size of the list so far is this platform's index, so the call must come before the
        // push_back. With an initialIndex of 1, platforms 0 and 1 are visited and 2 is not; with
        // -1 none is.
        platform->Initialize(std::ssize(positions_) <= initialIndex);
        positions_.push_back(MapNodeView::Of(*platform).Node().Pose.Position);
    }
}

int RespawnPointsProvider::GetPlatformIndex(const Position& position) const {
    // Compares for exact equality; a position that is merely close to a checkpoint is not found.
    const auto found = std::ranges::find(positions_, position);
    return found == positions_.end() ? -1 : static_cast<int>(found - positions_.begin());
}

RespawnPlatform* RespawnPointsProvider::FindPlatform(const Position& position) const {
    const int index = GetPlatformIndex(position);
    return index < 0 ? nullptr : platforms_[index];
}

FixedQuaternion RespawnPointsProvider::GetRotation(const Position& position) const {
    const RespawnPlatform* platform = FindPlatform(position);
    return platform ? MapNodeView::Of(*platform).Node().Pose.Rotation : FixedQuaternion();
}

bool RespawnPointsProvider::HaveNext(const Position& current, std::span<const Position> visited) const {
    const int index = GetPlatformIndex(current);
    const int last = static_cast<int>(positions_.size()) - 1;
    // An unknown position has index -1 and searches from 0. On the last checkpoint the answer is
    // no, whatever has been visited; in an empty scene both index and last are -1, which also
    // gives no.
    return index < last && FirstUnvisited(std::max(index, 0), visited) <= last;
}

FixedVector3 RespawnPointsProvider::GetNext(const Position& current, std::span<const Position> visited) const {
    if (positions_.empty()) return current;
    const int index = GetPlatformIndex(current);
    if (index < 0) return positions_.front();
    const int next = FirstUnvisited(index, visited);
    // With checkpoints A, B and C, standing on A with A and B visited, the search ends at 2 and
    // gives C. With all three visited it ends at 3, past the list, and the last one is given.
    return next < std::ssize(positions_) ? positions_[next] : positions_.back();
}

// The search starts at `from` itself, so the current checkpoint is passed over only if it is in
// the visited list. Gaps count: with A and C visited, the result from A is B.
int RespawnPointsProvider::FirstUnvisited(int from, std::span<const Position> visited) const {
    while (from < std::ssize(positions_) && std::ranges::count(visited, positions_[from]) > 0) ++from;
    return from;
}

}  // namespace zovu::client
