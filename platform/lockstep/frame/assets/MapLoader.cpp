/*
 * Builds a SceneMap from a map file in steps that depend on their order. The map is handed to the
 * loader, its nodes are expanded, its own assets are registered, and only then are entities,
 * colliders and settings read, since these may refer to nodes and assets. Expansion leaves one
 * source for each node at the same index, which ties the later reads to their nodes.
 */
#include "platform/lockstep/frame/assets/MapLoader.h"

#include "platform/lockstep/frame/SimSchema.h"
#include "platform/lockstep/frame/assets/NodeExpansion.h"
#include "platform/lockstep/physics/PhysicsContent.h"

namespace zovu::lockstep {
namespace {

SceneEntity ReadEntity(AssetLoader& loader, const ContentValue& node) {
    SceneEntity entity{.Node = node.Scope().Node};
    node.ReadOptional("Template", entity.Template);

    Json components =
        entity.Template ? loader.FieldsOf(node["Template"]).value("Components", Json::object()) : Json::object();
    // Members are merged one by one and a null removes one: {"A": {"x": 1, "y": 2}} under {"A":
    // {"x": 5}} gives x 5 and y 2.
    if (node.Has("Components")) components.merge_patch(node["Components"].Source());
    // The test is needed because a patch that is no object replaces everything, and erase would
    // throw on it without naming the node.
    if (components.is_object()) components.erase("EntityTransform");  // the node says where it stands
    AddNodeCollider(node, components);
    ContentValue(components, node.Path() + ".Components", node.Scope()).ReadInto(entity.Prototype);
    return entity;
}

AssetId ReadSettings(AssetLoader& loader, const ContentValue& file) {
    // Static because the view below keeps only its address. A map without settings is read as if
    // it had written an empty object.
    static const Json kDefaults = Json::object();
    const TypeInfo reference{.Name = loader.Schema().MapSettings->Name, .Accepts = &IsAssetOfType<ConfigAsset>};
    const ContentValue settings =
        file.Has("Settings") ? file["Settings"] : ContentValue(kDefaults, file.Path(), file.Scope());
    if (!settings.IsObject() || loader.FieldsOf(settings).value("Type", Json(reference.Name)) != reference.Name) {
        settings.Fail(fmt::format("the fields of a {}", reference.Name));
    }
    return loader.Resolve(settings, reference);
}

}  // namespace

const SceneMap& ReadMap(AssetLoader& loader, std::string_view name, const ContentValue& file) {
    file.ExpectKeys({"Settings", "Look", "Assets", "Prefabs", "Nodes"});
    auto created = std::make_unique<SceneMap>();
    // Taken before the move empties the pointer; the map itself stays where it is.
    SceneMap& map = *created;
    loader.Add(std::string(name), std::move(created), file);
    map.Look = file.Keep("Look");

    // All nodes are placed and numbered before anything that may name one is read.
    const std::vector<NodeSource> sources = ExpandNodes(file.WithScope({&loader}), map);

    AssetSources ownAssets;
    if (file.Has("Assets")) ownAssets.AddAll(file["Assets"]);
    loader.SetMap(map, std::move(ownAssets));

    for (int index = 0; index < std::ssize(map.Nodes); ++index) {
        const ContentValue node(*sources[index].Fields, sources[index].Path, {&loader, &map, index});
        // Entities and colliders were numbered in node order, so appending in that order puts each
        // at its own index: if nodes 0 and 2 are entities, Entities[1] belongs to node 2.
        if (map.Nodes[index].Entity >= 0) map.Entities.push_back(ReadEntity(loader, node));
        if (map.Nodes[index].Collider >= 0) map.Colliders.push_back(ReadStaticCollider(node));
    }
    map.UserAsset = loader.Find(ReadSettings(loader, file.WithScope({&loader, &map})));
    return map;
}

}  // namespace zovu::lockstep
