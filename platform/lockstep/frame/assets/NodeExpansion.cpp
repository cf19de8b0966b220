/*
 * Flattens the written tree of nodes into the map's node list, with prefabs filled in and copies
 * made. For each written node, Expander merges the prefab, works out the local poses, and adds a
 * node for every pose, followed at once by that copy's children. Parents therefore come before
 * their children, whose poses and paths build on theirs. Entities and static colliders are only
 * numbered here, and the returned sources let the caller read their contents later.
 */
#include "platform/lockstep/frame/assets/NodeExpansion.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zovu::lockstep {
namespace {

// Levels of children and prefabs within prefabs count towards the same depth.
constexpr int kMaxDepth = 32;
constexpr size_t kMaxNodes = 50'000;

struct Repeat {
    uint16_t Count = 1;
    FixedVector3 Step;  ///< added to the position for each copy
    FixedVector3 Turn;  ///< degrees by which each copy turns on the spot
    Fixed64 Orbit;      ///< degrees by which each copy swings about its parent's Y axis
};
ZOVU_FIELDS(Repeat, Count, Step, Turn, Orbit)

/// Replaces each text "$Name" by that argument.
void Substitute(Json& value, const Json& arguments) {
    // Only a whole text is replaced: "$Size" becomes the argument, of whatever kind, but "a$Size"
    // stays. Without a matching argument the text is left as written. An inserted argument is not
    // searched again.
    if (value.is_structured()) {
        for (Json& part : value) Substitute(part, arguments);
    } else if (value.is_string() && value.get_ref<const std::string&>().starts_with('$')) {
        const auto argument = arguments.find(value.get_ref<const std::string&>().substr(1));
        if (argument != arguments.end()) value = *argument;
    }
}

std::vector<EntityTransform> Repeated(const std::vector<EntityTransform>& poses, const ContentValue& content) {
    const auto repeat = content.As<Repeat>();
    // Tested before any copy is made, so 300 poses with a count of 200, which would be 60,000,
    // fail without taking the memory.
    if (poses.size() * repeat.Count > kMaxNodes) content.Fail("fewer copies");

    std::vector<EntityTransform> copies;
    for (int i = 0; i < repeat.Count; ++i) {
        const FixedQuaternion orbit = FixedQuaternion::Euler(0, repeat.Orbit * i, 0);
        const FixedQuaternion turn = FixedQuaternion::Euler(repeat.Turn * i);
        for (const EntityTransform& pose : poses) {
            // Copy 0 keeps its pose. With a step of 2 along X, a pose at 1 gives 1, 3 and 5. The
            // orbit is applied after the step and swings the position about the parent's origin,
            // so an orbit of 90 and a count of 4 make a ring; the turn changes only the rotation.
            copies.push_back({orbit * (pose.Position + repeat.Step * i), orbit * turn * pose.Rotation});
        }
    }
    return copies;
}

/// Where the copies of a node stand, relative to its parent.
std::vector<EntityTransform> LocalPoses(const ContentValue& node) {
    EntityTransform pose;
    node.ReadOptional("Position", pose.Position);
    node.ReadOptional("Rotation", pose.Rotation);

    std::vector<EntityTransform> poses;
    // Without "At" there is one pose. With it, Position and Rotation apply to every place:
    // Position [0, 1, 0] and a place [4, 0, 0, 90] give (4, 1, 0) with a yaw of 90. An empty list
    // makes no node at all.
    if (!node.Has("At")) poses.push_back(pose);
    for (const ContentValue& place : node.Has("At") ? node["At"].Items() : std::vector<ContentValue>()) {
        const auto numbers = place.As<std::vector<Fixed64>>();
        if (numbers.size() != 3 && numbers.size() != 4) place.Fail("[x, y, z] or [x, y, z, yaw]");
        const FixedQuaternion yaw = FixedQuaternion::Euler(0, numbers.size() == 4 ? numbers[3] : 0, 0);
        poses.push_back({pose.Position + FixedVector3{numbers[0], numbers[1], numbers[2]}, yaw * pose.Rotation});
    }
    if (node.Has("Repeat")) {
        const ContentValue repeats = node["Repeat"];
        // Each repeat works on the result of the one before, so counts of 3 and 4 make 12 poses,
        // such as a row and then a grid.
        for (const ContentValue& repeat : repeats.IsList() ? repeats.Items() : std::vector{repeats}) {
            poses = Repeated(poses, repeat);
        }
    }
    return poses;
}

NodeShape ReadShape(const ContentValue& node) {
    NodeShape shape;
    if (node.Has("Box")) {
        shape = {NodeShapeKind::Box, node["Box"].As<FixedVector3>()};
    } else if (node.Has("Sphere")) {
        shape = {NodeShapeKind::Sphere, FixedVector3::One() * (2 * node["Sphere"].As<Fixed64>())};
    } else if (node.Has("Capsule")) {
        const auto [radius, height] = node["Capsule"].As<FixedVector2>();
        if (height < 2 * radius) node["Capsule"].Fail("[radius, height] with a height of at least two radii");
        shape = {NodeShapeKind::Capsule, {2 * radius, height, 2 * radius}};
    } else {
        return shape;
    }
    if (shape.Size.X <= 0 || shape.Size.Y <= 0 || shape.Size.Z <= 0) node.Fail("a shape whose size is above 0");
    return shape;
}

// Meant for a single run, which moves the sources out. It holds the file and the map by reference,
// so both must outlive it.
class Expander {
public:
    Expander(const ContentValue& file, SceneMap& map) : file_(file), map_(map) {}

    std::vector<NodeSource> Run() && {
        if (file_.Has("Nodes")) ExpandAll(file_["Nodes"], -1, 0);
        return std::move(sources_);
    }

private:
    void ExpandAll(const ContentValue& nodes, int parent, int depth) {
        for (const ContentValue& written : nodes.Items()) {
            // The merged fields are shared by all copies of the node and kept alive by the source,
            // since the views into them own nothing.
            const NodeSource source{std::make_shared<Json>(WithPrefab(written, depth)), written.Path()};
            const ContentValue node(*source.Fields, source.Path, written.Scope());
            // Checks the merged fields, so a wrong member of a prefab is caught too. "Prefab" and
            // "With" are gone by now, but a "With" that has no prefab beside it is refused.
            node.ExpectKeys({"Name", "Position", "Rotation", "At", "Repeat", "Box", "Sphere", "Capsule", "Collider",
                             "Template", "Components", "Look", "View", "Children"});

            const bool isRepeated = node.Has("At") || node.Has("Repeat");
            const std::string name = node.Has("Name") ? node["Name"].As<std::string>() : "";
            for (int copy = 0; const EntityTransform& pose : LocalPoses(node)) {
                // Three copies of "Lamp" become "Lamp0", "Lamp1" and "Lamp2". A lone copy made by
                // "At" or "Repeat" gets its number too, and nameless nodes stay nameless.
                const int index =
                    AddNode(node, parent, pose, isRepeated && !name.empty() ? name + fmt::to_string(copy++) : name);
                // Must come right after AddNode and before the children, or the sources and the
                // map's nodes would no longer share their indices.
                sources_.push_back(source);
                if (node.Has("Children")) ExpandAll(node["Children"], index, depth + 1);
            }
        }
    }

    /// The node's fields laid over its prefab's, but for the children, which are added to the prefab's.
    Json WithPrefab(const ContentValue& node, int depth) const {
        // A prefab that contains itself, directly or through its children, would otherwise recurse
        // without end.
        if (depth > kMaxDepth) node.Fail("a prefab that does not contain itself");
        if (!node.Has("Prefab")) return node.Source();

        const auto name = node["Prefab"].As<std::string>();
        if (!file_.Has("Prefabs") || !file_["Prefabs"].Has(name)) node["Prefab"].Fail("the name of a prefab");
        const ContentValue prefab = file_["Prefabs"][name];
        if (!prefab.IsObject()) prefab.Fail("a node");

        Json fields = prefab.Source();
        Json arguments = fields.value("Parameters", Json::object());
        fields.erase("Parameters");
        if (node.Has("With")) arguments.merge_patch(node["With"].Source());
        // "Parameters" gives the defaults and "With" overrides them. Replacing comes before the
        // inner prefab is merged, so an argument can be passed on through the inner "With".
        Substitute(fields, arguments);
        fields = WithPrefab({fields, prefab.Path()}, depth + 1);

        Json own = node.Source();
        own.erase("Prefab");
        own.erase("With");
        if (node.Has("Children") && own["Children"].is_array() && fields["Children"].is_array()) {
            // merge_patch replaces lists whole, so the prefab's children are first put in front of
            // the node's own: [A, B] and [C] give [A, B, C].
            own["Children"].insert(own["Children"].begin(), fields["Children"].begin(), fields["Children"].end());
        }
        fields.merge_patch(own);
        return fields;
    }

    int AddNode(const ContentValue& content, int parent, const EntityTransform& pose, const std::string& name) {
        if (map_.Nodes.size() == kMaxNodes) content.Fail("a map with fewer nodes");
        const int index = static_cast<int>(map_.Nodes.size());
        const MapNode above = parent < 0 ? MapNode{} : map_.Nodes[parent];

        // A "Door" below "Room" gets "Room/Door". A nameless node takes its parent's path, so
        // names below it read as if it were not there.
        MapNode node{.Path = above.Path.empty() || name.empty() ? above.Path + name : above.Path + '/' + name,
                     .HasName = !name.empty(),
                     .Parent = parent,
                     .LocalPose = pose,
                     .Pose = {above.Pose.TransformPoint(pose.Position), above.Pose.Rotation * pose.Rotation},
                     .Shape = ReadShape(content),
                     .MovesWith = above.MovesWith,
                     .Look = content.Keep("Look"),
                     .View = content.Keep("View")};

        // Only a literal false turns the collider off; a missing member leaves it on.
        const bool collides = !content.Has("Collider") || content["Collider"].Source() != false;
        if (content.Has("Components") || content.Has("Template")) {
            node.Entity = entityCount_++;
            // Children take this value over from their parent, so shapes below an entity get no
            // static collider, which would stay behind when the entity moves.
            node.MovesWith = index;
            if (static_cast<uint32_t>(entityCount_) > kMaxEntities) content.Fail("a map with fewer entities");
        } else if (node.Shape.Kind != NodeShapeKind::None && node.MovesWith < 0 && collides) {
            node.Collider = colliderCount_++;
        }
        // The path of a nameless node is its parent's, and registering it would make that path
        // stand for both.
        if (node.HasName) map_.NodesByPath.emplace(node.Path, index);
        map_.Nodes.push_back(std::move(node));
        return index;
    }

    const ContentValue& file_;
    SceneMap& map_;
    std::vector<NodeSource> sources_;
    int colliderCount_ = 0;
    int entityCount_ = 0;
};

}  // namespace

std::vector<NodeSource> ExpandNodes(const ContentValue& file, SceneMap& map) {
    return Expander(file, map).Run();
}

}  // namespace zovu::lockstep
