/*
 * Turns the `Look` and `View` data of map nodes and entity templates into scene objects. The
 * constructor sorts the nodes by the owner that their objects hang below and notes which nodes
 * have something to draw. OnCreate builds what hangs below no owner, while nodes owned by an
 * entity's node wait until BuildEntityView makes that entity's object. Both ways lead through
 * BuildNode, which calls BuildViewsBelow for its children and so repeats the map's nesting.
 */
#include "client/session/binding/MapViews.h"

#include <nlohmann/json.hpp>

#include "client/session/SimSession.h"
#include "client/session/binding/MapNodeView.h"
#include "client/views/SimMath.h"
#include "client/views/scenery/MapScenery.h"
#include "platform/engine/core/Log.h"
#include "platform/lockstep/frame/assets/EntityTemplate.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

constexpr int kNoNode = -1;

// Starts at the parent, so a node never owns itself, and climbs past nodes without a model of
// their own. If 7 lies below 5 and 5 below 2, and only 2 has its own model, the owner of 7 is 2.
// Returns -1 if no ancestor qualifies.
int OwnerOf(const SceneMap& map, int node) {
    int owner = map.Nodes[node].Parent;
    while (owner != kNoNode && !MapLooks::HasOwnModel(map.Nodes[owner])) owner = map.Nodes[owner].Parent;
    return owner;
}

const EntityTemplate* TemplateOf(const EntityOrigin& origin) {
    return SimSession::Instance().Assets().Find(origin.Template);
}

/// Takes the binding out of the components, since it must be bound before they are created.
EntityViewBinding::Settings TakeBindingSettings(ObjectTemplate& object) {
    const auto named = std::ranges::find(object.Components, "EntityViewBinding", &ObjectTemplate::NamedComponent::Name);
    if (named == object.Components.end()) return {};
    // The component made here serves only to read its settings and is dropped at once. The entry
    // is erased because BuildEntityView adds the real binding, and the object would otherwise get
    // two.
    const EntityViewBinding::Settings settings = static_cast<EntityViewBinding&>(*named->Make()).GetSettings();
    object.Components.erase(named);
    return settings;
}

// Keeps a content error to the one look or view that has it. Only JsonError is caught; other
// exceptions pass through.
void LogIfFaulty(const std::function<void()>& readContent) {
    try {
        readContent();
    } catch (const JsonError& error) {
        Log::Error("[MapViews] {}", error.what());
    }
}

}  // namespace

MapViews::MapViews(const SceneMap& map, MapScenery& scenery)
    : map_(map), scenery_(scenery), hasLook_(map.Nodes.size()), objects_(map.Nodes.size()) {
    for (int index = 0; index < std::ssize(map.Nodes); ++index) {
        const MapNode& node = map.Nodes[index];
        const int owner = OwnerOf(map, index);
        // Nodes that are entities are left out, since their objects are built when the entity gets
        // its view.
        if (node.View && node.Entity < 0) viewsByOwner_.emplace(owner, index);

        const int drawnBy = MapLooks::HasOwnModel(node) ? index : owner;
        // A look counts for the object that draws it: if plain node 4 has a look and its owner is
        // 1, it is 1 that gets marked. Without an owner there is nothing to mark, and -1 would be
        // no valid index.
        if (node.Look && drawnBy != kNoNode) hasLook_[drawnBy] = true;
    }
}

void MapViews::OnCreate() {
    // All of them are there before the first is created, so that they can find each other.
    SceneObject& root = Object().CreateChild("Nodes");
    root.SetActive(false);
    BuildViewsBelow(kNoNode, root);
    root.SetActive(true);
}

std::vector<SceneObject*> MapViews::FindObjects(std::string_view pattern, int fromNode) const {
    std::vector<SceneObject*> found;
    for (const int node : map_.FindNodes(pattern, fromNode)) {
        // Entries are empty for nodes never built, and an entity's object may have been destroyed
        // since.
        if (objects_[node] && !objects_[node]->IsDestroyed()) found.push_back(objects_[node]);
    }
    return found;
}

bool MapViews::BindsOnPrediction(const EntityOrigin& origin) {
    return RecipeOf(origin).Binding.BindOnPrediction;
}

EntityViewBinding* MapViews::BuildEntityView(const EntityOrigin& origin, SceneObject& parent) {
    const EntityTemplate* source = TemplateOf(origin);
    const Json* look = source ? source->Look.get() : nullptr;
    const bool templateShows = source && (source->Look || source->View);
    const Recipe& recipe = RecipeOf(origin);

    if (const int node = origin.MapNode; node != kNoNode) {
        // A map entity shows something if its template does, if its node is marked as drawing or
        // has a view, or if another node's view hangs below it. Only when all of these fail is
        // there no object.
        if (!templateShows && !hasLook_[node] && !map_.Nodes[node].View && !viewsByOwner_.contains(node))
            return nullptr;
        return &BuildNode(node, recipe, look, parent).Add<EntityViewBinding>(recipe.Binding);
    }

    if (!templateShows) return nullptr;
    SceneObject& object = parent.CreateChild(QString::fromStdString(source->AssetName));
    // No pose is set on this path; EntityViewBinding::Bind places the object.
    recipe.Object.Build(object);
    if (look) LogIfFaulty([&] { scenery_.Dress(object, *look); });
    return &object.Add<EntityViewBinding>(recipe.Binding);
}

const MapViews::Recipe& MapViews::RecipeOf(const EntityOrigin& origin) {
    if (origin.MapNode != kNoNode) {
        const MapNode& node = map_.Nodes[origin.MapNode];
        // The node's own view replaces the template's altogether; the two are not merged.
        if (node.View) return RecipeOf(node.View.get(), node.Path);
    }
    const EntityTemplate* source = TemplateOf(origin);
    return source ? RecipeOf(source->View.get(), source->AssetName) : RecipeOf(nullptr, {});
}

const MapViews::Recipe& MapViews::RecipeOf(const Json* view, const std::string& owner) {
    // The address of the JSON is the key, so all entities of a template share one parse, and the
    // JSON must stay where it is. The map must keep its entries in place, as std::map does:
    // BuildNode still holds a reference to one recipe while the nodes below it add others.
    const auto [entry, isNew] = recipes_.try_emplace(view);
    Recipe& recipe = entry->second;
    // The entry exists before parsing starts, so a faulty view is parsed and logged once and later
    // calls find what is left of it.
    if (isNew && view) {
        LogIfFaulty([&] {
            const std::string source = fmt::format("the View of \"{}\" in {}", owner, map_.AssetName);
            recipe.Object = ObjectTemplate::Read(JsonReader::Parse(view->dump(), JsonMode::Strict, source));
            recipe.Binding = TakeBindingSettings(recipe.Object);
        });
    }
    // Set for empty and faulty views too. Every object has to start inactive, so that it can be
    // completed and bound before its components are created.
    recipe.Object.Active = false;
    return recipe;
}

SceneObject& MapViews::BuildNode(int index, const Recipe& recipe, const Json* templateLook, SceneObject& parent) {
    const MapNode& node = map_.Nodes[index];
    SceneObject& object = parent.CreateChild(QString::fromUtf8(node.Name().data(), std::ssize(node.Name())));
    // If an entity's view is built again, the newer object takes the place of the old one here.
    objects_[index] = &object;
    recipe.Object.Build(object);
    // Added while the object is inactive, so that MapNodeView::Of already works when the view's
    // components are created.
    object.Add<MapNodeView>(map_, index);
    if (hasLook_[index] || templateLook) LogIfFaulty([&] { scenery_.Dress(object, index, templateLook); });

    // Has to come before the nodes below are built. They are given scene poses as well, and moving
    // this object afterwards would carry them along.
    object.SetPosition(ToVector(node.Pose.Position));
    object.SetRotation(ToRotation(node.Pose.Rotation));
    BuildViewsBelow(index, object);
    return object;
}

void MapViews::BuildViewsBelow(int owner, SceneObject& parent) {
    for (auto [entry, end] = viewsByOwner_.equal_range(owner); entry != end; ++entry) {
        const MapNode& node = map_.Nodes[entry->second];
        // This does not wake the object yet if one above it is inactive: the \"Nodes\" root is
        // until OnCreate ends, and an entity's object is until EntityViews has bound it.
        BuildNode(entry->second, RecipeOf(node.View.get(), node.Path), nullptr, parent).SetActive(true);
    }
}

}  // namespace zovu::client
