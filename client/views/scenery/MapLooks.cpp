/*
 * Turns the looks written in a map file into models. Nodes with an entity or a view get models of
 * their own, and the rest merge into the scenery or into the nearest such ancestor. CollectBelow
 * gathers looks with their poses, Build makes a model from them, and Share does so only for a
 * combination it has not met before. The constructor must have filled the child index and the
 * palette before any of this.
 */
#include "client/views/scenery/MapLooks.h"

#include <nlohmann/json.hpp>

#include "client/views/SimMath.h"
#include "platform/engine/render/model/ModelBuilder.h"
#include "platform/engine/render/model/ModelLibrary.h"
#include "platform/lockstep/frame/assets/SceneMap.h"

namespace zovu::client {

using namespace engine;

namespace {

std::optional<Shape> ShapeOf(const lockstep::NodeShape& shape) {
    const QVector3D size = ToVector(shape.Size);
    switch (shape.Kind) {
        case lockstep::NodeShapeKind::Box: return shape::Box{size};
        // An ellipsoid takes half extents and a box full ones: a size of 2 on each axis gives
        // radii of 1.
        case lockstep::NodeShapeKind::Sphere: return shape::Ellipsoid{size / 2};
        case lockstep::NodeShapeKind::Capsule: return shape::Capsule{size.x() / 2, size.y()};
        case lockstep::NodeShapeKind::None: break;
    }
    return std::nullopt;
}

}  // namespace

MapLooks::MapLooks(const lockstep::SceneMap& map) : map_(map), file_("content/maps/" + map.AssetName + ".json") {
    // Indexes nodes by parent, so that CollectBelow can walk down although a node stores only its
    // parent.
    for (int node = 0; node < std::ssize(map.Nodes); ++node) childrenOfNodes_.emplace(map.Nodes[node].Parent, node);
    if (!map.Look) return;

    const JsonReader look = JsonReader::Parse(map.Look->dump(), JsonMode::Strict, file_ + ": Look");
    std::vector<std::string> keys = Environment::Keys();
    keys.insert(keys.end(), {"Palette", "Children"});
    // A misspelt key in the map's Look is rejected here instead of being ignored. Palette and
    // Children are added because Environment does not know them.
    look.RejectUnknownFields(keys);
    // The overrides must be in place before the environment is read, as it is given this palette.
    if (const auto colors = look.Find("Palette")) palette_.Override(*colors);
    environment_ = Environment::Read(look, palette_);
}

bool MapLooks::HasOwnModel(const lockstep::MapNode& node) {
    return node.Entity >= 0 || node.View;
}

std::shared_ptr<const Model> MapLooks::BuildScenery() const {
    std::vector<PlacedLook> looks;
    if (map_.Look && map_.Look->contains("Children")) {
        // Only Children is passed on, since the other keys of the map's Look belong to the palette
        // and the environment.
        looks.push_back({nlohmann::ordered_json{{"Children", map_.Look->at("Children")}}.dump(), file_ + ": Look"});
    }
    CollectBelow(kRoot, {}, looks);
    return Build(looks);
}

std::shared_ptr<const Model> MapLooks::ModelOfNode(int node, const nlohmann::ordered_json* templateLook) {
    std::vector<PlacedLook> looks;
    // The node's own look replaces the template's entirely; the two are not merged. With neither,
    // the model consists of what lies below the node.
    if (const auto* look = map_.Nodes[node].Look ? map_.Nodes[node].Look.get() : templateLook) {
        looks.push_back(Place(node, *look, {}));
    }
    CollectBelow(node, {}, looks);
    return Share(looks);
}

std::shared_ptr<const Model> MapLooks::ModelOfLook(const nlohmann::ordered_json& look) {
    return Share({{look.dump(), "the Look of a template"}});
}

MapLooks::PlacedLook MapLooks::Place(int node, const nlohmann::ordered_json& look, const Affine& pose) const {
    const lockstep::MapNode& source = map_.Nodes[node];
    const QVector3D at = ToVector(source.Pose.Position);
    return {look.dump(),
            fmt::format("{}: the Look of \"{}\" at [{:g}, {:g}, {:g}]", file_, source.Path, at.x(), at.y(), at.z()),
            pose, ShapeOf(source.Shape)};
}

void MapLooks::CollectBelow(int node, const Affine& pose, std::vector<PlacedLook>& looks) const {
    for (auto [entry, end] = childrenOfNodes_.equal_range(node); entry != end; ++entry) {
        const lockstep::MapNode& child = map_.Nodes[entry->second];
        // Skips the whole subtree, not just this node: whatever is below it goes into that node's
        // own model.
        if (HasOwnModel(child)) continue;
        // Poses accumulate from the starting node, which itself contributes none. The model is
        // thus relative to that node and can be shared between nodes in different places.
        const Affine childPose =
            pose * Affine::From(ToVector(child.LocalPose.Position), ToRotation(child.LocalPose.Rotation));
        if (child.Look) looks.push_back(Place(entry->second, *child.Look, childPose));
        CollectBelow(entry->second, childPose, looks);
    }
}

std::shared_ptr<const Model> MapLooks::Build(const std::vector<PlacedLook>& looks) const {
    ModelBuilder builder(ModelLibrary::Instance(), palette_);
    for (const PlacedLook& look : looks) {
        builder.AddLook(JsonReader::Parse(look.Text, JsonMode::Strict, look.Source), look.Pose, look.Shape);
    }
    return builder.Finish();
}

std::shared_ptr<const Model> MapLooks::Share(const std::vector<PlacedLook>& looks) {
    std::string key;
    const auto appendBytes = [&key](const auto& value) {
        key.append(reinterpret_cast<const char*>(&value), sizeof(value));
    };
    // The key holds what affects the model: text, pose and shape. Source is left out, so equal
    // looks from different nodes share one model. Poses are compared byte by byte, so even a tiny
    // difference gives a separate model.
    for (const PlacedLook& look : looks) {
        key += look.Text;
        appendBytes(look.Pose);
        if (!look.Shape) continue;
        // The kind is needed beside the bounds, as a box of size 2 and a sphere of radius 1 fill
        // the same bounds.
        appendBytes(look.Shape->index());
        appendBytes(BoundsOf(*look.Shape));
    }
    // A new key creates an empty pointer, which is filled through the reference.
    std::shared_ptr<const Model>& model = sharedModels_[key];
    if (!model) model = Build(looks);
    return model;
}

}  // namespace zovu::client
