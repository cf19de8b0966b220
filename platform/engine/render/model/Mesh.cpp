/*
 * Bakes a piece's primitives into one vertex and index array, cut into sections that each need a
 * single shader program. BakeMesh drops what is too small or of no use for the mesh, and groups
 * the rest by transparency and pattern. AddPrimitive then tessellates each primitive and writes
 * its transform, colours and pattern coordinates into the vertices.
 */
#include "platform/engine/render/model/Mesh.h"

#include <map>

#include "platform/engine/render/geometry/Tessellate.h"

namespace zovu::engine {
namespace {

std::array<uint8_t, 4> PackUnsigned(QVector3D xyz, float w) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128, and values outside 0 to 1 are
    // clamped.
    const auto pack = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    return {pack(xyz.x()), pack(xyz.y()), pack(xyz.z()), pack(w)};
}

std::array<int8_t, 4> PackSigned(QVector3D xyz, float w) {
    // Nothing is clamped here, so values have to lie within -1 and 1, which become -127 and 127.
    const auto pack = [](float value) { return static_cast<int8_t>(value * 127); };
    return {pack(xyz.x()), pack(xyz.y()), pack(xyz.z()), pack(w)};
}

bool HasFlatSides(const Shape& form) {
    return std::holds_alternative<shape::Box>(form) || std::holds_alternative<shape::Prism>(form);
}

/// The direction from which a pattern is projected: on each face by itself, or from a round shape's thin side.
QVector3D PatternFacing(const Shape& form, QVector3D size, QVector3D normal) {
    if (HasFlatSides(form)) return normal;
    // A low or evenly round shape is seen from above. One of size (1, 4, 3) is tall and thin along
    // x, so its pattern is projected along x.
    if (2 * std::min(size.x(), size.z()) >= size.y() || size.x() == size.z()) return {0, 1, 0};
    return size.x() < size.z() ? QVector3D(1, 0, 0) : QVector3D(0, 0, 1);
}

QVector2D Project(QVector3D point, QVector3D facing) {
    const float x = std::abs(facing.x()), y = std::abs(facing.y()), z = std::abs(facing.z());
    // Drops the axis that the facing mostly follows, with y winning ties: facing x keeps (z, y).
    if (y >= std::max(x, z)) return {point.x(), point.z()};
    return {x > z ? point.z() : point.x(), point.y()};
}

/// Gradients are in the vertex colours, and bands are stripes that lie level.
SurfacePattern ShaderPattern(SurfacePattern pattern) {
    if (pattern == SurfacePattern::Gradient) return SurfacePattern::Plain;
    return pattern == SurfacePattern::Bands ? SurfacePattern::Stripes : pattern;
}

void AddPrimitive(Mesh& mesh, const Primitive& primitive, float tolerance) {
    // Upright faces darken towards their foot, which stands in for the light that their surroundings block.
    constexpr float kFootShade = 0.1f;

    const Affine& transform = primitive.Transform;
    const Material& material = primitive.Surface;
    const Affine normalTransform = transform.ForNormals();
    const QVector3D scale = transform.Scale();
    const BoundingBox bounds = BoundsOf(primitive.Form);
    const QVector3D size = bounds.HalfSize() * 2;
    // With a scale of 2 along y, Y.y has to exceed 1.8, so shapes that are clearly tilted or
    // upside down get no foot shade.
    const bool isUpright = HasFlatSides(primitive.Form) && transform.Y.y() > 0.9f * scale.y();
    // Tessellation works in the form's own space: a tolerance of 1 at scale 4 becomes 0.25 there.
    const Surface surface = Tessellate(primitive.Form, tolerance / transform.LargestScale());

    const auto first = static_cast<uint32_t>(mesh.Vertices.size());
    for (const auto& [position, normal] : surface.Points) {
        const float height = (position.y() - bounds.Min.y()) / size.y();
        const float light = isUpright ? 1 - kFootShade * (1 - height) : 1;
        const float blend = material.Pattern == SurfacePattern::Gradient ? height : 0;
        const Rgb color = material.Color + (material.PatternColor - material.Color) * blend;
        // Scaling first keeps the cells at their size in metres: a box 1 wide, scaled by 6 with a
        // PatternSize of 2, spans 3 cells, counted from its centre.
        const QVector3D cells = (position - bounds.Center()) * scale / material.PatternSize;
        mesh.Vertices.push_back(
            {transform.MapPoint(position), PackSigned(normalTransform.MapVector(normal).normalized(), material.Glow),
             PackUnsigned(color * light, material.Opacity), PackUnsigned(material.PatternColor * light, material.Gloss),
             material.Pattern == SurfacePattern::Bands ? QVector2D(0, cells.y())
                                                       : Project(cells, PatternFacing(primitive.Form, size, normal))});
    }

    // Mirroring reverses the winding, and culling would then remove the wrong sides. Taking the
    // corners as 0, 2, 1 turns the triangles back.
    const int flip = transform.IsMirroring() ? 1 : 0;
    for (size_t i = 0; i < surface.Indices.size(); i += 3) {
        for (const int corner : {0, 1 + flip, 2 - flip}) mesh.Indices.push_back(first + surface.Indices[i + corner]);
    }
}

}  // namespace

Mesh BakeMesh(const ModelPiece& piece, float tolerance, MeshUse use) {
    // The key sorts false before true, so opaque sections come before transparent ones.
    std::map<std::pair<bool, SurfacePattern>, std::vector<const Primitive*>> groups;
    for (const Primitive& primitive : piece.Primitives) {
        const Material& material = primitive.Surface;
        const bool isTransparent = material.Opacity < 1;
        // At a tolerance of 2, primitives with a scaled radius below 3 are left out.
        if (BoundsOf(primitive.Form).Radius() * primitive.Transform.LargestScale() < 1.5f * tolerance) continue;
        if (use == MeshUse::Picture) {
            groups[{isTransparent, ShaderPattern(material.Pattern)}].push_back(&primitive);
        } else if (material.BlocksSun()) {
            // Shadows need no pattern, so all casters share one opaque, plain section.
            groups[{}].push_back(&primitive);
        }
    }

    Mesh mesh;
    for (const auto& [kind, primitives] : groups) {
        const auto first = static_cast<uint32_t>(mesh.Indices.size());
        for (const Primitive* primitive : primitives) AddPrimitive(mesh, *primitive, tolerance);
        mesh.Sections.push_back({kind.second, kind.first, first, static_cast<uint32_t>(mesh.Indices.size()) - first});
    }
    return mesh;
}

}  // namespace zovu::engine
