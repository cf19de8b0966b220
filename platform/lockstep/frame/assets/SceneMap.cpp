/*
 * Resolves a path pattern to node indexes by trying it below the starting node and each of its
 * ancestors that has a name, and last from the root; the first scope with a hit wins.
 */
#include "platform/lockstep/frame/assets/SceneMap.h"

#include <algorithm>

namespace zovu::lockstep {
namespace {

bool Matches(std::string_view pattern, std::string_view path) {
    const size_t star = pattern.find('*');
    if (star == pattern.npos) return pattern == path;
    if (!path.starts_with(pattern.substr(0, star))) return false;

    // The star takes no character at first and one more each turn. "Slot*" matches "Slot" and
    // "Slot7" but not "Slot7/Lamp", since a slash ends the run.
    for (size_t end = star;; ++end) {
        if (Matches(pattern.substr(star + 1), path.substr(end))) return true;
        if (end == path.size() || path[end] == '/') return false;
    }
}

std::vector<int> FindFromRoot(const SceneMap& map, std::string_view pattern) {
    const std::string_view start = pattern.substr(0, pattern.find('*'));
    std::vector<int> nodes;
    for (auto entry = map.NodesByPath.lower_bound(start);
         entry != map.NodesByPath.end() && entry->first.starts_with(start); ++entry) {
        if (Matches(pattern, entry->first)) nodes.push_back(entry->second);
    }
    // The map yields text order, with "Slot10" before "Slot2"; sorting the indexes restores node
    // order.
    std::ranges::sort(nodes);
    return nodes;
}

}  // namespace

std::vector<int> SceneMap::FindNodes(std::string_view pattern, int fromNode) const {
    if (pattern == ".") return fromNode < 0 ? std::vector<int>() : std::vector{fromNode};

    for (int scope = fromNode; scope >= 0; scope = Nodes[scope].Parent) {
        if (!Nodes[scope].HasName) continue;
        std::vector<int> nodes = FindFromRoot(*this, Nodes[scope].Path + '/' + std::string(pattern));
        if (!nodes.empty()) return nodes;
    }
    return FindFromRoot(*this, pattern);
}

}  // namespace zovu::lockstep
