/*
 * Turns shapes read from JSON into triangles and checks them against known geometry. VolumeOf sums
 * over the triangles of a surface, so one number covers size, closedness and facing together. The
 * first test compares a fine and a rough version of each shape, and the second looks for broken
 * normals on shapes with few sides.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "platform/engine/render/geometry/Tessellate.h"
#include "platform/engine/render/model/ShapeReader.h"

namespace zovu::engine {
namespace {

constexpr double kPi = std::numbers::pi;

/// Right only for a closed surface whose triangles all face outwards. The point of reference is far off, so that a
/// hole or a flipped triangle shows.
double VolumeOf(const Surface& surface) {
    const QVector3D reference(7, -9, 11);
    double volume = 0;
    for (size_t i = 0; i < surface.Indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return surface.Points[surface.Indices[i + n]].Position; };
        const QVector3D face = QVector3D::crossProduct(corner(1) - corner(0), corner(2) - corner(0));
        // The signed volume of the tetrahedron from the reference to the triangle. Triangles
        // facing the reference count as negative, so on a closed surface what lies outside cancels
        // out.
        volume += QVector3D::dotProduct(corner(0) - reference, face) / 6;
    }
    return volume;
}

TEST(TessellateTest, EveryShapeIsClosedAndOfItsSizeAndGetsCheaperWithTolerance) {
    // Volumes come from formulas. The rounded box is a core of 1, six slabs of 0.5, twelve quarter
    // cylinders making 3 * pi / 4 and eight corners making one ball of pi / 6. The half torus and
    // the tube also gain pi / 6 from their two round ends, and the four-sided cone stands on a
    // square of area 2.
    const std::pair<const char*, double> cases[] = {
        {R"({"Box": [1, 2, 3], "Round": 0})", 6},
        {R"({"Box": [2, 2, 2], "Round": 0.5})", 1 + 3 + 3 * kPi / 4 + kPi / 6},
        {R"({"Sphere": [1, 2, 0.5]})", 4 * kPi / 3},
        {R"({"Dome": 1})", 2 * kPi / 3},
        {R"({"Capsule": [1, 4]})", 2 * kPi + 4 * kPi / 3},
        {R"({"Cylinder": [1, 2]})", 2 * kPi},
        {R"({"Cone": [1, 3], "Sides": 4, "Round": 0})", 2},
        {R"({"Torus": [2, 0.5]})", kPi * kPi},
        {R"({"Torus": [2, 0.5], "Arc": 180})", kPi * kPi / 2 + kPi / 6},
        {R"({"Wedge": [1, 2, 3], "Round": 0})", 3},
        {R"({"Lathe": [[1, 2], [1, 0]]})", 2 * kPi},
        {R"({"Tube": [[0, 0, 0, 0.5], [0, 2, 0], [0, 4, 0]]})", kPi + kPi / 6},
        {R"({"Prism": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "Depth": 1, "Round": 0.05})", 3},
        {R"({"Star": [4, 2, 0.7071], "Depth": 1, "Round": 0})", 4},
    };
    for (const auto& [json, volume] : cases) {
        SCOPED_TRACE(json);
        const Shape shape = ReadShape(JsonReader::Parse(json))->Form;
        const Surface fine = Tessellate(shape, 0.002f);
        EXPECT_NEAR(VolumeOf(fine), volume, volume * 0.02);
        const BoundingBox bounds = BoundsOf(shape);
        EXPECT_TRUE(std::ranges::all_of(fine.Points, [&](const Surface::Point& point) {
            return bounds.DistanceTo(point.Position) < 0.001f && std::abs(point.Normal.length() - 1) < 0.001f;
        }));

        // However coarse the tolerance, the shape must keep some body: few triangles, yet over 40%
        // of the volume.
        const Surface rough = Tessellate(shape, 0.5f);
        EXPECT_LE(rough.Indices.size() / 3, 80u);
        EXPECT_GT(VolumeOf(rough), volume * 0.4);
    }
}

TEST(TessellateTest, FacetedRoundShapesHaveNoDegenerateNormals) {
    for (const char* json : {R"({"Sphere": [0.8, 1, 0.8], "Sides": 6})", R"({"Sphere": [5, 2.4, 3.8], "Sides": 7})",
                             R"({"Dome": [0.8, 1, 0.8], "Sides": 5})", R"({"Sphere": 0.5, "Sides": 6})",
                             R"({"Sphere": [0.8, 1, 0.8], "Sides": 5})"}) {
        SCOPED_TRACE(json);
        const Shape shape = ReadShape(JsonReader::Parse(json))->Form;
        for (const float tolerance : {0.001f, 0.03125f, 0.1f}) {
            const Surface surface = Tessellate(shape, tolerance);
            // A triangle without area has a zero cross product, and a normal made from it would
            // fail this check of length.
            EXPECT_TRUE(std::ranges::all_of(surface.Points, [](const Surface::Point& point) {
                return std::abs(point.Normal.length() - 1) < 0.001f;
            }));
        }
    }
}

}  // namespace
}  // namespace zovu::engine
