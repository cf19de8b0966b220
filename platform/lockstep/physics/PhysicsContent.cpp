// How colliders, bodies and layers are written in content; docs/physics.md tells the same to authors.

#include "platform/lockstep/physics/PhysicsContent.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/lockstep/frame/assets/AssetLoader.h"
#include "platform/lockstep/frame/assets/SceneMap.h"
#include "platform/lockstep/physics/DynamicBody.h"
#include "platform/lockstep/physics/ShapeCollider.h"

namespace zovu::lockstep {
namespace {

constexpr const char* kFormKeys[] = {"Box", "Sphere", "Capsule"};
// `TakeShape` splits a collider by this list: a shape key left out of it would stay among the
// settings.
constexpr const char* kShapeKeys[] = {"Box", "Sphere", "Capsule", "Offset", "Rotation", "UserTag"};

/// Moves the keys that describe a shape out of a collider's fields.
Json TakeShape(Json& fields) {
    Json shape = Json::object();
    for (const char* key : kShapeKeys) {
        if (!fields.contains(key)) continue;
        shape[key] = fields[key];
        fields.erase(key);
    }
    return shape;
}

/// A node's "Collider" settings together with its shape.
Json ColliderFieldsOf(const ContentValue& node) {
    // `AddNodeCollider` deals with false before it calls this, so a value that gets here must be
    // an object.
    if (node.Has("Collider") && !node["Collider"].IsObject()) node["Collider"].Fail("a collider's settings, or false");
    Json fields = node.Source().value("Collider", Json::object());
    for (const char* key : kFormKeys) {
        // A form on the node overwrites the same form in "Collider". A different one there stays
        // beside it, and the reader of shapes then refuses the two.
        if (node.Has(key)) fields[key] = node[key].Source();
    }
    return fields;
}

ContentValue InPlaceOf(const ContentValue& content, const Json& replacement) {
    return {replacement, content.Path(), content.Scope()};
}

}  // namespace

void ReadContent(const ContentValue& content, Shape& shape) {
    content.ExpectKeys({"Box", "Sphere", "Capsule", "Offset", "Rotation", "UserTag"});
    // No form fails just as two do, so the last branch below can count on a capsule.
    if (std::ranges::count_if(kFormKeys, [&content](const char* key) { return content.Has(key); }) != 1) {
        content.Fail(R"(a shape with one of "Box", "Sphere" and "Capsule")");
    }
    if (content.Has("Box")) {
        shape = Shape::Box(content["Box"].As<FixedVector3>());
    } else if (content.Has("Sphere")) {
        shape = Shape::Sphere(content["Sphere"].As<Fixed64>());
    } else {
        const auto [radius, height] = content["Capsule"].As<FixedVector2>();
        // The height includes both round ends: [0.5, 1] just passes, and [0.5, 0.9] fails.
        if (height < 2 * radius) content["Capsule"].Fail("[radius, height] with a height of at least two radii");
        shape = Shape::Capsule(radius, height);
    }
    if (Min(Min(shape.Size.X, shape.Size.Y), Min(shape.Size.Z, shape.Radius)) <= 0)
        content.Fail("a shape whose size is above 0");
    // Read after the form, because the assignments above replace the whole shape and would wipe
    // these.
    content.ReadOptional("Offset", shape.Offset);
    content.ReadOptional("Rotation", shape.Rotation);
    content.ReadOptional("UserTag", shape.UserTag);
}

void ReadContent(const ContentValue& content, ShapeCollider& collider) {
    if (!content.IsObject()) content.Fail("an object");
    Json fields = content.Source();
    // {"Box": [1, 1, 1], "Layer": "A"} is split into {"Shapes": [{"Box": [1, 1, 1]}]} for the
    // compound and {"Layer": "A"} for the other fields. Where "Shapes" is given, nothing is taken
    // out, and a form written beside it stays among the fields.
    const Json shapes = {{"Shapes", content.Has("Shapes") ? fields["Shapes"] : Json::array({TakeShape(fields)})}};
    fields.erase("Shapes");
    InPlaceOf(content, shapes).ReadInto(collider.Compound);
    InPlaceOf(content, fields).ReadFieldsInto(TypeOf<ShapeCollider>(), &collider);
}

void ReadContent(const ContentValue& content, DynamicBody& body) {
    content.ReadFieldsInto(TypeOf<DynamicBody>(), &body);
    if (body.Mass <= 0) content["Mass"].Fail("a number above 0");
}

void ReadContent(const ContentValue& content, PhysicsLayer& layer) {
    const auto name = content.As<std::string>();
    const Json settingsName = PhysicsSettings::kAssetName;
    // Reads the settings' name as though the content held it, so that the reference resolves in
    // the content's own scope. The cast below rests on the type of this reference.
    const AssetId id = InPlaceOf(content, settingsName).As<ConfigRef<PhysicsSettings>>().Id;
    const auto& settings = static_cast<const PhysicsSettings&>(*content.Scope().Loader->Find(id));
    const std::optional<PhysicsLayer> found = settings.FindLayer(name);
    if (!found) content.Fail(fmt::format("one of the layers {}", fmt::join(settings.Layers, ", ")));
    layer = *found;
}

void ReadContent(const ContentValue& content, PhysicsLayerMask& mask) {
    if (content.IsObject()) {
        content.ExpectKeys({"Except"});
        // "Except" holds a mask itself, read by this same function. If its layers have the bits
        // 0x5, the result is 0xFFFFFFFA, where bits that no layer uses are set too.
        mask.Bits = ~content["Except"].As<PhysicsLayerMask>().Bits;
        return;
    }
    mask.Bits = 0;
    for (const ContentValue& name : content.Items()) mask.Bits |= PhysicsLayerMask::Of(name.As<PhysicsLayer>()).Bits;
}

StaticCollider ReadStaticCollider(const ContentValue& node) {
    const MapNode& place = node.Scope().Map->Nodes[node.Scope().Node];
    StaticCollider collider{
        .Index = place.Collider, .Node = node.Scope().Node, .Name = std::string(place.Name()), .Pose = place.Pose};
    Json fields = ColliderFieldsOf(node);
    const Json shape = TakeShape(fields);
    const ContentValue settings(fields, node.Path() + ".Collider", node.Scope());
    InPlaceOf(settings, shape).ReadInto(collider.Shape);
    settings.ReadInto(collider);
    return collider;
}

void AddNodeCollider(const ContentValue& node, Json& components) {
    // Leaves the components as they are, even if the node has a form.
    if (node.Has("Collider") && node["Collider"].Source() == false) return;
    const Json fields = ColliderFieldsOf(node);
    if (fields.empty() || !components.is_object()) return;

    // The node's own shape replaces that of its template.
    Json& collider = components["ShapeCollider"];
    // Without this, a template's sphere would stay beside the node's box, and two forms are
    // refused. A form inside "Collider" does not count here. The entry is null, not an object, if
    // the line above has just made it.
    if (collider.is_object() && std::ranges::any_of(kFormKeys, [&node](const char* key) { return node.Has(key); })) {
        for (const char* key : {"Box", "Sphere", "Capsule", "Offset", "Rotation", "Shapes"}) collider.erase(key);
    }
    // A merge patch makes an object of null, replaces arrays whole and removes a key whose new
    // value is null.
    collider.merge_patch(fields);
}

}  // namespace zovu::lockstep
