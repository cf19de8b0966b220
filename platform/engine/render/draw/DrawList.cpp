#include "platform/engine/render/draw/DrawList.h"

#include "platform/engine/core/Math.h"
#include "platform/engine/render/model/Model.h"

namespace zovu::engine {
namespace {

constexpr float kSmallestRadiusInPixels = 1.5f;
constexpr float kSeeThroughOpacity = 0.3f;
/// Of the subject, which its own body keeps; and the radius of what is too large to fade, such as a hill or a hall.
constexpr float kSubjectReach = 0.9f;
constexpr float kSubjectHeight = 1.1f;
constexpr float kLargestFadedRadius = 16;

Affine ShadowSpaceAround(const Viewpoint& viewpoint, const Environment& environment) {
    constexpr float kLead = 0.3f;  // the share of the range by which the middle lies ahead of the camera
    constexpr float kDepthInRanges = 3;
    constexpr float kStepsInRange = 4;

    const float range = environment.ShadowRange;
    const QVector3D focus = viewpoint.Position + viewpoint.Rotation * kForward * range * kLead;
    Affine space = Affine::From({}, {}, QVector3D(1, 1, 1 / kDepthInRanges) / range) *
                   Affine::From({}, LookRotation(environment.SunDirection).conjugated());
    const QVector3D center = space.MapPoint(focus) * kStepsInRange;
    space.Origin = QVector3D(std::round(center.x()), std::round(center.y()), std::round(center.z())) / -kStepsInRange;
    return space;
}

int CoarsenessFor(float tolerance, const Affine& transform) {
    constexpr int kFinest = -11;
    return std::max(kFinest, std::ilogb(tolerance / transform.LargestScale()));
}

}  // namespace

DrawList::DrawList(const Viewpoint& viewpoint, const Environment& environment, double seconds, float pixelError)
    : viewpoint_(viewpoint),
      environment_(environment),
      seconds_(seconds),
      frustum_(viewpoint),
      pixelError_(pixelError),
      metresPerPixel_(1 / viewpoint.PixelsPerMetre()),
      shadowSpace_(ShadowSpaceAround(viewpoint, environment)) {}

bool DrawList::Sees(const BoundingBox& box) const {
    if (box.IsEmpty() || !frustum_.Touches(box)) return false;
    const float distance = box.DistanceTo(viewpoint_.Position);
    const bool isInFog = environment_.HasSky && distance > environment_.FogEnd;
    return !isInFog && box.Radius() > kSmallestRadiusInPixels * metresPerPixel_ * distance;
}

void DrawList::AddModel(const Model& model, const Affine& transform, std::span<const Affine> joints,
                        const ModelStyle& style) {
    for (const auto& piece : model.Pieces) {
        const PieceInstance instance{transform * joints[piece->Joint], style.Look};
        const BoundingBox bounds = piece->Bounds.Mapped(instance.Transform);
        if (style.CastsShadow && piece->CastsShadow && !model.Joints[piece->Joint].IsRestless) {
            AddShadowCaster({piece, instance}, bounds);
        }
        if (!Sees(bounds)) continue;
        PieceInstance shown = instance;
        if (HidesSubject(bounds)) shown.Look.Opacity *= kSeeThroughOpacity;

        const float distance = bounds.DistanceTo(viewpoint_.Position);
        const float tolerance = ToleranceFor(bounds.Radius(), distance);
        pieces_.push_back({piece, shown, CoarsenessFor(tolerance, instance.Transform), distance, style.TakesDecals});
    }
}

bool DrawList::HidesSubject(const BoundingBox& bounds) const {
    if (!viewpoint_.Subject || bounds.Radius() > kLargestFadedRadius) return false;
    // The subject is a head, and what hides the body below it counts too.
    const std::array<QVector3D, 2> points{*viewpoint_.Subject, *viewpoint_.Subject - kUp * kSubjectHeight};
    return std::ranges::none_of(points, [&](QVector3D point) { return bounds.DistanceTo(point) <= kSubjectReach; }) &&
           std::ranges::any_of(points, [&](QVector3D point) {
               const QVector3D way = point - viewpoint_.Position;
               const float length = way.length();
               return length > kSubjectReach &&
                      bounds.Crosses(viewpoint_.Position, viewpoint_.Position + way * (1 - kSubjectReach / length));
           });
}

void DrawList::AddDecal(const Decal& decal) {
    if (decal.Color.w() > 0 && Sees({decal.Center - decal.HalfSize, decal.Center + decal.HalfSize})) {
        decals_.push_back(decal);
    }
}

void DrawList::AddSprite(Sprite shape, QVector3D center, QVector3D right, QVector3D up, QVector4D color) {
    const auto corner = [&](float x, float y) {
        return SpriteCorner{center + right * x + up * y, {x, y}, static_cast<float>(shape), color};
    };
    AddQuad({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
}

void DrawList::AddRibbon(std::span<const RibbonPoint> points) {
    // Every stretch shows the middle row of a disc, which has smooth edges.
    const auto corner = [](const RibbonPoint& point, QVector3D across, float side) {
        return SpriteCorner{point.Position + across * side * point.Width / 2, {side, 0}, 0, point.Color};
    };
    QVector3D before;
    for (size_t i = 0; i < points.size(); ++i) {
        const QVector3D along = points[std::min(i + 1, points.size() - 1)].Position - points[i ? i - 1 : 0].Position;
        QVector3D across = QVector3D::normal(along, points[i].Position - viewpoint_.Position);
        // Where the line doubles back on screen, the ribbon would twist.
        if (QVector3D::dotProduct(across, before) < 0) across = -across;
        if (i > 0) {
            AddQuad({corner(points[i - 1], before, -1), corner(points[i - 1], before, 1), corner(points[i], across, 1),
                     corner(points[i], across, -1)});
        }
        before = across;
    }
}

float DrawList::ToleranceFor(float radius, float distance) const {
    // Inside a large piece the camera is still some way from most of its surfaces.
    constexpr float kNearestInRadii = 0.25f;
    const float allowed = pixelError_ * metresPerPixel_ * std::max(distance, radius * kNearestInRadii);

    // A small piece, such as a face, would lose its features to an error of more than a pixel, unless the picture
    // allows more than that everywhere.
    constexpr float kHarmlessInRadii = 0.02f;
    const float smallPieceError = std::max(pixelError_, 1.0f) * metresPerPixel_ * distance;
    return std::min(allowed, std::max(radius * kHarmlessInRadii, smallPieceError));
}

void DrawList::AddShadowCaster(PieceDraw draw, const BoundingBox& bounds) {
    constexpr float kToleranceInRanges = 0.001f;
    const BoundingBox inSpace = bounds.Mapped(shadowSpace_);
    if (inSpace.Min.x() > 1 || inSpace.Max.x() < -1 || inSpace.Min.y() > 1 || inSpace.Max.y() < -1) return;
    if (bounds.Radius() <= 0) return;
    draw.Coarseness = CoarsenessFor(environment_.ShadowRange * kToleranceInRanges, draw.Instance.Transform);
    shadowCasters_.push_back(std::move(draw));
}

void DrawList::AddQuad(const std::array<SpriteCorner, 4>& corners) {
    for (const int index : {0, 1, 2, 0, 2, 3}) spriteCorners_.push_back(corners[index]);
}

}  // namespace zovu::engine
