/*
 * Leads from a component to the map node around it, and from a path to other nodes, taken from the
 * map, or to their objects, taken from MapViews.
 */
#include "client/session/binding/MapNodeView.h"

#include "client/session/binding/MapViews.h"

namespace zovu::client {

using namespace engine;

MapNodeView& MapNodeView::Of(const Component& component) {
    auto* view = component.Object().GetInParent<MapNodeView>();
    if (!view) throw std::logic_error("this object is not part of a map node's view");
    return *view;
}

std::vector<const lockstep::MapNode*> MapNodeView::FindNodes(std::string_view pattern) const {
    std::vector<const lockstep::MapNode*> nodes;
    // The pointers lead into the map's own `Nodes`, so they hold only while that list is
    // unchanged.
    for (const int node : map_.FindNodes(pattern, index_)) nodes.push_back(&map_.Nodes[node]);
    return nodes;
}

std::vector<SceneObject*> MapNodeView::FindObjects(std::string_view pattern) const {
    return MapViews::Instance()->FindObjects(pattern, index_);
}

}  // namespace zovu::client
