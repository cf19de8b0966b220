/*
 * Mirrors the simulation's solid shapes as engine colliders. The static ones are made on creation,
 * as they need only the map, while those of entities are read from the verified frame and so wait
 * for the game. OnUpdate then copies from the predicted frame which solids are enabled and where
 * the moving ones stand.
 */
#include "client/session/binding/MapColliders.h"

#include "client/session/ZovuSim.h"
#include "client/views/SimMath.h"
#include "platform/lockstep/frame/EntityOrigin.h"
#include "platform/lockstep/frame/assets/SceneMap.h"
#include "platform/lockstep/physics/ShapeCollider.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

/// By node: whether it, a node above it or one below it has a look.
std::vector<bool> FindVisibleNodes(const SceneMap& map) {
    std::vector<bool> visible(map.Nodes.size());
    for (size_t index = 0; index < visible.size(); ++index) {
        const MapNode& node = map.Nodes[index];
        // Relies on parents standing before their children in `Nodes`, so that the parent's value
        // is already settled.
        visible[index] = node.Look || (node.Parent >= 0 && visible[node.Parent]);
    }
    // The second pass marks the ancestors of each node with a look. Say A holds B and D, B holds
    // C, and only B has a look: the first pass marks B and C, this one A. D stays unmarked,
    // because nothing is handed down any more.
    for (const MapNode& node : map.Nodes) {
        for (int above = node.Look ? node.Parent : -1; above >= 0; above = map.Nodes[above].Parent) {
            visible[above] = true;
        }
    }
    return visible;
}

void Place(SceneObject& object, const EntityTransform& pose) {
    // Local, so the poses of the map and of the frames count from this component's own object.
    object.SetLocalPosition(ToVector(pose.Position));
    object.SetLocalRotation(ToRotation(pose.Rotation));
}

}  // namespace

void MapColliders::OnCreate() {
    const std::vector<bool> visible = FindVisibleNodes(map_);
    for (const StaticCollider& source : map_.Colliders) {
        if (source.IsTrigger || !visible[source.Node]) continue;
        const MapNode& node = map_.Nodes[source.Node];
        staticSolids_.push_back({source.Index, &AddSolid(node, Layer::Scenery)});

        const QVector3D halfDiagonal = ToVector(node.Pose.Rotation * node.Shape.Size) / 2;
        for (const float side : {-1.0f, 1.0f}) bounds_.Add(ToVector(node.Pose.Position) + halfDiagonal * side);
    }
    WaitForSimAndInitialize(this, [this](SimGame&) { AddMovingSolids(); });
}

void MapColliders::AddMovingSolids() {
    // This runs once, so an entity that spawns later gets no solid.
    for (auto [entity, origin, collider] : ZovuSim::Verified()->Each<EntityOrigin, ShapeCollider>()) {
        // An entity that does not come from a map node has no node shape to build from.
        if (origin.MapNode < 0 || collider.IsTrigger) continue;
        const MapNode& node = map_.Nodes[origin.MapNode];
        if (node.Shape.Kind != NodeShapeKind::None) movingSolids_.push_back({entity, &AddSolid(node, Layer::Prop)});
    }
}

Collider& MapColliders::AddSolid(const MapNode& node, Layer layer) {
    SceneObject& object = Object().CreateChild(QString::fromStdString(node.Path));
    Place(object, node.Pose);
    const QVector3D size = ToVector(node.Shape.Size);
    // A sphere's size is its diameter: a size of 3 gives a radius of 1.5. Other shapes pass 0 and
    // are described by their size alone.
    const float radius = node.Shape.Kind == NodeShapeKind::Sphere ? size.x() / 2 : 0;
    return object.Add<Collider>(Collider::Settings{.Layer = layer, .Size = size, .Radius = radius});
}

void MapColliders::OnUpdate() {
    const SimFrame* frame = ZovuSim::Predicted();
    if (!frame) return;
    for (const StaticSolid& solid : staticSolids_)
        solid.Collider->SetEnabled(IsStaticColliderEnabled(*frame, solid.Index));
    for (const MovingSolid& solid : movingSolids_) {
        const auto* source = frame->Find<ShapeCollider>(solid.Entity);
        // If the entity is missing from the predicted frame, its collider is only switched off and
        // keeps its last pose. The entity may be back in a later frame, when a misprediction has
        // been corrected.
        solid.Collider->SetEnabled(source && source->Enabled);
        // An entity with a ShapeCollider is expected to have an EntityTransform as well, hence Get
        // and not Find.
        if (source) Place(solid.Collider->Object(), frame->Get<EntityTransform>(solid.Entity));
    }
}

}  // namespace zovu::client
