#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/engine/render/geometry/Shape.h"
#include "platform/engine/render/model/Material.h"

namespace zovu::engine {

struct AnimatorController;

struct Primitive {
    Shape Form;
    Affine Transform;  // into the space of its joint
    Material Surface;
};

/// Neighbouring primitives that move as one, and are drawn as one mesh.
struct ModelPiece {
    int Joint = 0;
    std::vector<Primitive> Primitives;
    BoundingBox Bounds;  // in the space of the joint
    bool CastsShadow = true;
};

struct ModelJoint {
    QString Name;
    int Parent = -1;  // always before its children
    /// Into the parent joint's space: from the joint at rest, and from the space in which clips move it.
    Affine Rest;
    Affine Base;
    /// Endless motion, which needs no animator.
    QVector3D Spin;  // degrees a second
    float BobHeight = 0;
    float BobSeconds = 1;
    /// Whether this joint, or one above it, has such motion.
    bool IsRestless = false;
};

/// Something to draw: rigid pieces on a tree of joints. It never changes, and all who show it share it.
struct Model {
    std::vector<ModelJoint> Joints;  // the first is "Root"
    std::vector<std::shared_ptr<const ModelPiece>> Pieces;
    BoundingBox Bounds;  // at rest
    std::shared_ptr<const AnimatorController> Animator;
    float PortraitTurn = 0;  // degrees by which a picture of it alone turns it further

    /// -1 when there is none.
    int FindJoint(const QString& name) const {
        const auto joint = std::ranges::find(Joints, name, &ModelJoint::Name);
        return joint == Joints.end() ? -1 : static_cast<int>(joint - Joints.begin());
    }
};

}  // namespace zovu::engine
