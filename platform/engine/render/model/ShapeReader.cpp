/*
 * Reads the shape of a node through a table that pairs a key with a function. The functions check
 * their numbers and fail on the JSON value at fault. They take the node as well as the value,
 * because fields such as `Round` and `Sides` stand beside the shape and not inside it.
 */
#include "platform/engine/render/model/ShapeReader.h"

#include <numbers>

#include "platform/engine/storage/Json.h"

namespace zovu::engine {
namespace {

std::vector<JsonReader> ReadList(const JsonReader& value, size_t least, size_t most, std::string_view expected) {
    if (!value.IsArray() || value.Elements().size() < least || value.Elements().size() > most) value.Fail(expected);
    return value.Elements();
}

float ReadNonNegative(const JsonReader& value) {
    if (value.Number() < 0) value.Fail("0 or more");
    return value.As<float>();
}

QVector3D ReadSize(const JsonReader& value) {
    const auto size = value.As<QVector3D>();
    if (std::min({size.x(), size.y(), size.z()}) <= 0) value.Fail("sizes above 0");
    return size;
}

float ReadRound(const JsonReader& node, float thickness) {
    constexpr float kShareOfThickness = 0.15f;
    constexpr float kWidestDefault = 0.16f;
    const auto round = node.Find("Round");
    // By default 15 percent of the thickness, up to 0.16: a thickness of 0.4 gives 0.06, and one
    // of 2 gives 0.16. A `Round` in the node is not limited here.
    return round ? ReadNonNegative(*round) : std::min(thickness * kShareOfThickness, kWidestDefault);
}

int ReadSides(const JsonReader& node) {
    const auto sides = node.Find("Sides");
    // 0 means that the node names no number of sides.
    return sides ? static_cast<int>(sides->Integer(3, 64)) : 0;
}

std::vector<QVector2D> ReadPoints(const JsonReader& value, size_t least) {
    // Called for its check of the length; the points themselves are read as vectors below.
    ReadList(value, least, SIZE_MAX, "a longer list of points");
    auto points = value.As<std::vector<QVector2D>>();
    if (std::ranges::adjacent_find(points) != points.end()) value.Fail("no point twice in a row");
    return points;
}

// The profile holds radius and height, and runs from the axis at the bottom to the axis at the
// top. A cone of radius 1 and height 2 gives (0, -1), (1, -1), (0, 1).
shape::Lathe Frustum(float bottom, float height, float top, const JsonReader& node) {
    shape::Lathe lathe{{{0, -height / 2}, {bottom, -height / 2}},
                       ReadRound(node, std::min(2 * std::max(bottom, top), height)),
                       ReadSides(node)};
    // With a top radius of 0 this point would repeat the one on the axis that follows.
    if (top > 0) lathe.Profile.emplace_back(top, height / 2);
    lathe.Profile.emplace_back(0, height / 2);
    return lathe;
}

shape::Prism Extrude(std::vector<QVector2D> outline, float depth, const JsonReader& node) {
    shape::Prism prism{std::move(outline), depth};
    // The outline must be in the prism before it can be measured, so `Round` is filled in
    // afterwards.
    const QVector3D half = BoundsOf(prism).HalfSize();
    // Takes half the width and height but the full depth: an outline of 4 by 2 with depth 3 counts
    // as 1 thick and gets a default of 0.15.
    prism.Round = ReadRound(node, std::min({half.x(), half.y(), depth}));
    return prism;
}

PlacedShape Box(const JsonReader& value, const JsonReader& node) {
    return {ReadBox(ReadSize(value), node)};
}

PlacedShape Sphere(const JsonReader& value, const JsonReader& node) {
    return {shape::Ellipsoid{ReadSize(value), false, ReadSides(node)}};
}

PlacedShape Dome(const JsonReader& value, const JsonReader& node) {
    return {shape::Ellipsoid{ReadSize(value), true, ReadSides(node)}};
}

PlacedShape Capsule(const JsonReader& value, const JsonReader&) {
    const auto sizes = ReadList(value, 2, 2, "[radius, height]");
    return {shape::Capsule{ReadPositive(sizes[0]), ReadPositive(sizes[1])}};
}

PlacedShape Cylinder(const JsonReader& value, const JsonReader& node) {
    const auto sizes = ReadList(value, 2, 3, "[radius, height] or [radius, height, top radius]");
    const float bottom = ReadPositive(sizes[0]);
    // Without a third size the top is as wide as the bottom; a third size of 0 makes a cone.
    return {Frustum(bottom, ReadPositive(sizes[1]), sizes.size() == 3 ? ReadNonNegative(sizes[2]) : bottom, node)};
}

PlacedShape Cone(const JsonReader& value, const JsonReader& node) {
    const auto sizes = ReadList(value, 2, 2, "[radius, height]");
    return {Frustum(ReadPositive(sizes[0]), ReadPositive(sizes[1]), 0, node)};
}

PlacedShape Torus(const JsonReader& value, const JsonReader& node) {
    const auto sizes = ReadList(value, 2, 2, "[ring radius, tube radius]");
    const auto arc = node.Find("Arc");
    return {shape::Torus{ReadPositive(sizes[0]), ReadPositive(sizes[1]), arc ? ReadPositive(*arc) : 360}};
}

/// A triangular prism, turned so that its X runs along Z.
PlacedShape Wedge(const JsonReader& value, const JsonReader& node) {
    const QVector3D half = ReadSize(value) / 2;
    // The outline's upright side lies at its greater X, which the turn below maps to +Z, so the
    // wedge rises that way. The turn is a rotation and not a mirror image, and keeps triangles
    // facing outwards.
    return {Extrude({{-half.z(), -half.y()}, {half.z(), -half.y()}, {half.z(), half.y()}}, 2 * half.x(), node),
            Affine{.X = {0, 0, 1}, .Z = {-1, 0, 0}}};
}

PlacedShape Lathe(const JsonReader& value, const JsonReader& node) {
    std::vector<QVector2D> profile = ReadPoints(value, 2);
    if (std::ranges::min(profile, {}, &QVector2D::x).x() < 0) value.Fail("no radius below 0");
    // Puts the profile in order from bottom to top, as in Frustum. The next two lines close open
    // ends with a point on the axis: [[1, 2], [1, 0]] becomes (0, 0), (1, 0), (1, 2), (0, 2).
    if (profile.front().y() > profile.back().y()) std::ranges::reverse(profile);
    if (profile.front().x() > 0) profile.insert(profile.begin(), {0, profile.front().y()});
    if (profile.back().x() > 0) profile.emplace_back(0, profile.back().y());
    // A thickness of 0 makes the default rounding 0, so a lathe has sharp edges unless the node
    // asks for round ones.
    return {shape::Lathe{std::move(profile), ReadRound(node, 0), ReadSides(node)}};
}

PlacedShape Tube(const JsonReader& value, const JsonReader&) {
    shape::Tube tube;
    for (const JsonReader& point : ReadList(value, 2, SIZE_MAX, "two points or more")) {
        // The first point must give a radius, and later ones without it take over the previous:
        // radii 0.2, none, 0 are read as 0.2, 0.2, 0.
        const auto numbers = ReadList(point, tube.Points.empty() ? 4 : 3, 4, "[x, y, z, radius]");
        const float radius = numbers.size() == 4 ? ReadNonNegative(numbers[3]) : tube.Points.back().w();
        tube.Points.emplace_back(numbers[0].As<float>(), numbers[1].As<float>(), numbers[2].As<float>(), radius);
    }
    return {std::move(tube)};
}

PlacedShape Prism(const JsonReader& value, const JsonReader& node) {
    return {Extrude(ReadPoints(value, 3), ReadPositive(node.Require("Depth")), node)};
}

PlacedShape Star(const JsonReader& value, const JsonReader& node) {
    const auto sizes = ReadList(value, 3, 3, "[points, outer radius, inner radius]");
    // Outer and inner corners alternate, so 5 points make 10 corners.
    const auto corners = static_cast<int>(2 * sizes[0].Integer(2, 64));
    std::vector<QVector2D> outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / corners;
        // Even corners take sizes[1], the outer radius, and odd ones sizes[2]. Corner 0 points
        // along +Y, and with 10 corners the next is 36 degrees on.
        outline.push_back(QVector2D(std::sin(angle), std::cos(angle)) * ReadPositive(sizes[1 + i % 2]));
    }
    return {Extrude(std::move(outline), ReadPositive(node.Require("Depth")), node)};
}

struct ShapeKind {
    std::string_view Key;
    PlacedShape (*Read)(const JsonReader& value, const JsonReader& node);
};

// ShapeKeys and ReadShape both go by this table, so an entry here makes a key both allowed and
// read.
constexpr ShapeKind kShapeKinds[] = {
    {"Box", Box},           {"Sphere", Sphere}, {"Dome", Dome},   {"Capsule", Capsule},
    {"Cylinder", Cylinder}, {"Cone", Cone},     {"Torus", Torus}, {"Wedge", Wedge},
    {"Lathe", Lathe},       {"Tube", Tube},     {"Prism", Prism}, {"Star", Star},
};

}  // namespace

std::vector<std::string> ShapeKeys() {
    std::vector<std::string> keys{"Round", "Sides", "Arc", "Depth"};
    for (const ShapeKind& kind : kShapeKinds) keys.emplace_back(kind.Key);
    return keys;
}

// Gives nothing for a node without a shape key, which lets ModelBuilder use its fallback.
std::optional<PlacedShape> ReadShape(const JsonReader& node) {
    std::optional<PlacedShape> shape;
    for (const JsonReader& field : node.Fields()) {
        const auto kind = std::ranges::find(kShapeKinds, field.Key(), &ShapeKind::Key);
        if (kind == std::end(kShapeKinds)) continue;
        if (shape) field.Fail("only one shape in a node");
        shape = kind->Read(field, node);
    }
    return shape;
}

// Does not check the size; Box passes it through ReadSize first.
shape::Box ReadBox(QVector3D size, const JsonReader& node) {
    return {size, ReadRound(node, std::min({size.x(), size.y(), size.z()}))};
}

float ReadPositive(const JsonReader& value) {
    if (value.Number() <= 0) value.Fail("a number above 0");
    return value.As<float>();
}

}  // namespace zovu::engine
