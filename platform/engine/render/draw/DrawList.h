#pragma once

#include <span>

#include "platform/engine/render/draw/DrawItems.h"
#include "platform/engine/render/draw/Environment.h"
#include "platform/engine/render/draw/Viewpoint.h"

namespace zovu::engine {

struct Model;

struct ModelStyle {
    Appearance Look;
    /// For what stands still: the shadows are drawn anew whenever one of their casters moves.
    bool CastsShadow = false;
    bool TakesDecals = false;
};

/// One picture, as plain data that needs neither the scene nor OpenGL. It keeps only what can be seen, each piece in
/// as much detail as its size on screen deserves.
class DrawList {
public:
    static constexpr float kFinePixelError = 0.3f;

    /// `pixelError` is how far, in pixels, a mesh may stray from its shapes.
    DrawList(const Viewpoint& viewpoint, const Environment& environment, double seconds,
             float pixelError = kFinePixelError);

    /// Whether something within the box may be in view, and large enough to see.
    bool Sees(const BoundingBox& box) const;

    /// `joints` holds the transform into the model's space of each of its joints.
    void AddModel(const Model& model, const Affine& transform, std::span<const Affine> joints, const ModelStyle& style);
    void AddDecal(const Decal& decal);

    /// A quad that reaches `right` and `up` from its centre.
    void AddSprite(Sprite shape, QVector3D center, QVector3D right, QVector3D up, QVector4D color);
    void AddRibbon(std::span<const RibbonPoint> points);

    const Viewpoint& View() const { return viewpoint_; }
    const Environment& Surroundings() const { return environment_; }
    double Seconds() const { return seconds_; }
    const std::vector<PieceDraw>& Pieces() const { return pieces_; }
    const std::vector<PieceDraw>& ShadowCasters() const { return shadowCasters_; }
    const std::vector<Decal>& Decals() const { return decals_; }
    /// Six for each quad.
    const std::vector<SpriteCorner>& SpriteCorners() const { return spriteCorners_; }

    /// From the world into the cube, from -1 to 1, that the sun's shadows cover. It moves with the camera in steps.
    const Affine& ShadowSpace() const { return shadowSpace_; }

private:
    float ToleranceFor(float radius, float distance) const;
    /// Whether the piece stands between the viewpoint and its subject, and is not so large that it is the ground.
    bool HidesSubject(const BoundingBox& bounds) const;
    void AddShadowCaster(PieceDraw draw, const BoundingBox& bounds);
    void AddQuad(const std::array<SpriteCorner, 4>& corners);

    Viewpoint viewpoint_;
    Environment environment_;
    double seconds_;
    Frustum frustum_;
    float pixelError_;
    float metresPerPixel_;  // one metre ahead
    Affine shadowSpace_;
    std::vector<PieceDraw> pieces_;
    std::vector<PieceDraw> shadowCasters_;
    std::vector<Decal> decals_;
    std::vector<SpriteCorner> spriteCorners_;
};

}  // namespace zovu::engine
