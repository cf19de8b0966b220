#include "tests/tools/preview/MapPreview.h"

#include <nlohmann/json.hpp>

#include "client/views/SimMath.h"
#include "client/views/scenery/MapScenery.h"
#include "platform/engine/render/components/Atmosphere.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/render/components/DecalProjector.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/engine/render/gl/OffscreenRenderer.h"
#include "platform/engine/storage/Content.h"
#include "platform/lockstep/frame/assets/NodeExpansion.h"

namespace zovu::client {

using namespace engine;
using lockstep::Json;

namespace {

constexpr char kStandIn[] = "Body_Yellow_001";

Json ReadFile(const QString& path) {
    return Json::parse(ParseContent(path).Text());
}

Json AssetsOf(const Json& mapFile) {
    Json assets = Json::object();
    // A later file replaces an entry of the same name from an earlier one. The map's own assets
    // are merged last and so win over both.
    for (const QString& path : ListContent("configs")) assets.update(ReadFile(path));
    assets.update(mapFile.value("Assets", Json::object()));
    return assets;
}

/// The look of a template, which is named or written in place, or of its base.
const Json* LookOf(const Json& entityTemplate, const Json& assets) {
    // A name is looked up in the assets and throws if it is missing there. The result points into
    // the given JSON, which must outlive it.
    if (entityTemplate.is_string()) return LookOf(assets.at(entityTemplate.get<std::string>()), assets);
    if (entityTemplate.contains("Look")) return &entityTemplate["Look"];
    return entityTemplate.contains("Base") ? LookOf(entityTemplate["Base"], assets) : nullptr;
}

BoundingBox PlayArea(const lockstep::SceneMap& map) {
    // Starting from a box around the origin gives even a map without fitting nodes some extent to
    // frame.
    BoundingBox area{-kOne, kOne};
    for (const lockstep::MapNode& node : map.Nodes) {
        // A negative index stands for none. A node that has a look but neither collider nor entity
        // is left out, so mere decoration does not widen the picture.
        if (!node.Look || (node.Collider < 0 && node.Entity < 0)) continue;
        const QVector3D half = ToVector(node.Shape.Size) / 2;
        area.Add(BoundingBox{-half, half}.Mapped(
            Affine::From(ToVector(node.Pose.Position), ToRotation(node.Pose.Rotation))));
    }
    return area;
}

void PlaceStandIn(SceneObject& standIn, const MapShot& shot) {
    standIn.SetActive(shot.Spot.has_value());
    standIn.SetPosition(shot.Spot.value_or(QVector3D()));
    // Only the yaw is taken over, so the figure stays upright when the camera is pitched.
    standIn.SetRotation(Euler(0, shot.Yaw, 0));
}

void Aim(Camera& camera, Environment& environment, const MapShot& shot, const BoundingBox& area, QSize size) {
    const QQuaternion rotation = Euler(shot.Pitch, shot.Yaw, 0);
    camera.Object().SetRotation(rotation);
    // Drops the lens that an earlier shot of the whole map may have left on the camera.
    camera.Lens = {};
    if (shot.Spot) {
        // Steps back along the line of sight from a point 1.8 above the spot. With pitch 0 and
        // distance 9 the camera is 9 behind the character at height 1.8.
        camera.Object().SetPosition(*shot.Spot + kUp * 1.8f - rotation * kForward * shot.Distance);
        return;
    }
    const Viewpoint view = Viewpoint::Framing(area, rotation, 40, size);
    camera.Object().SetPosition(view.Position);
    // Uses the fog's end before it is moved below. With Far 200 and FogEnd 100 the lens reaches to
    // 300, then the fog's end moves to 200 and the shadows reach to 120.
    camera.Lens = {view.FieldOfView, view.Near, view.Far + environment.FogEnd};
    environment.FogStart += view.Far / 2;
    environment.FogEnd += view.Far / 2;
    environment.ShadowRange = view.Far * 0.6f;
}

}  // namespace

std::vector<QImage> DrawMap(const QString& name, const std::vector<MapShot>& shots, QSize size) {
    const QString path = "maps/" + name + ".json";
    const Json file = ReadFile(path);
    const Json assets = AssetsOf(file);
    const lockstep::ContentValue content(file, path.toStdString());
    lockstep::SceneMap map;
    map.AssetName = name.toStdString();
    map.Look = content.Keep("Look");
    const auto sources = lockstep::ExpandNodes(content, map);

    SceneObject& root = SceneObject::Create(name);
    auto& scenery = root.Add<MapScenery>(map);
    for (int index = 0; index < std::ssize(map.Nodes); ++index) {
        const lockstep::MapNode& node = map.Nodes[index];
        if (!MapLooks::HasOwnModel(node)) continue;
        SceneObject& object = root.CreateChild("Node");
        object.SetPosition(ToVector(node.Pose.Position));
        object.SetRotation(ToRotation(node.Pose.Rotation));
        // The sources are indexed like the map's nodes, so both must keep the same order.
        const Json& fields = *sources[index].Fields;
        scenery.Dress(object, index, fields.contains("Template") ? LookOf(fields["Template"], assets) : nullptr);
    }
    SceneObject& standIn = root.CreateChild("StandIn");
    standIn.Add<ModelRenderer>(kStandIn);
    standIn.Add<DecalProjector>(DecalProjector::Settings{.Size = {1.4f, 1.4f, 3}, .Opacity = 0.35f, .Softness = 0.6f});

    auto& camera = root.CreateChild("Camera").Add<Camera>();
    Environment& environment = root.Get<Atmosphere>()->Surroundings;
    const Environment authored = environment;
    std::vector<QImage> pictures;
    for (const MapShot& shot : shots) {
        // Aim adds to the fog distances, so without this reset they would grow from shot to shot.
        environment = authored;
        PlaceStandIn(standIn, shot);
        Aim(camera, environment, shot, PlayArea(map), size);
        pictures.push_back(OffscreenRenderer::Instance().Render(camera.Capture(size)));
    }
    root.Destroy();
    return pictures;
}

}  // namespace zovu::client
