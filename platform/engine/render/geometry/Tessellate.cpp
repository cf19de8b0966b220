/*
 * Turns each kind of shape into a Surface whose fineness follows from a tolerance. Round shapes
 * become a Profile, a list of (radius, y) points with normals, which Revolve turns about Y. Hoses
 * and open rings become a path for Sweep, while boxes and prisms lay out their own rings. All but
 * the sharp box end in JoinRings, which expects rings of equal size, so points are repeated freely
 * where a ring shrinks to a pole or a corner is sharp, and AddTriangle drops the empty triangles
 * that result.
 */
#include "platform/engine/render/geometry/Tessellate.h"

#include <QtMath>
#include <numbers>

#include "platform/engine/render/geometry/Polygon.h"
#include "platform/engine/render/geometry/Spline.h"

namespace zovu::engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kCosineOfSmoothBend = 0.64f;  // 50 degrees

/// A point of a profile, with its outward normal.
struct ProfilePoint {
    QVector2D Position;
    QVector2D Normal;
};
using Profile = std::vector<ProfilePoint>;

/// A chord of a circle in n parts strays by r * pi^2 / (2 n^2).
int SegmentsOfCircle(float radius, float tolerance) {
    // Solves that for n: radius 1 and tolerance 0.01 give 3.14 * sqrt(50) = 22.2, so 23 parts.
    // Above 64 parts the limit wins, and a large circle may stray further than the tolerance.
    return static_cast<int>(std::clamp(std::ceil(kPi * std::sqrt(radius / (2 * tolerance))), 4.0f, 64.0f));
}

int SegmentsOfQuarter(float radius, float tolerance) {
    // Rounds to the nearest whole number, so 23 gives 6. The least circle of 4 still gives 1,
    // which lets callers divide by the result.
    return (SegmentsOfCircle(radius, tolerance) + 2) / 4;
}

/// Into how many parts to cut a curve that bulges so far from its chord.
int StepsOfBulge(float bulge, float tolerance) {
    // Cutting a curve into n parts divides its bulge by about n * n, hence the root. A bulge of
    // 0.04 at tolerance 0.01 takes 2 parts, and a straight line takes 1.
    return static_cast<int>(std::clamp(std::ceil(std::sqrt(bulge / tolerance)), 1.0f, 12.0f));
}

QVector2D OnCircle(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

QVector2D RightOf(QVector2D direction) {
    // The right-hand side is the outside, both for a profile that runs from the bottom up and for
    // an anticlockwise outline. Upwards, (0, 1), gives (1, 0), away from the axis.
    return QVector2D(direction.y(), -direction.x()).normalized();
}

void AddArc(Profile& profile, QVector2D center, float radius, float from, float to, int segments) {
    // Both ends are included, which makes segments + 1 points. With radius 0 they share one
    // position and differ at most in their normals.
    for (int i = 0; i <= segments; ++i) {
        const QVector2D normal = OnCircle(std::lerp(from, to, static_cast<float>(i) / segments));
        profile.push_back({center + normal * radius, normal});
    }
}

/// Adds the corner between two edges: smooth when it is shallow, otherwise rounded or sharp.
void AddCorner(Profile& profile, QVector2D before, QVector2D at, QVector2D after, float round, float tolerance) {
    const QVector2D normalIn = RightOf(at - before);
    const QVector2D normalOut = RightOf(after - at);
    if (QVector2D::dotProduct(normalIn, normalOut) > kCosineOfSmoothBend && round == 0) {
        profile.push_back({at, (normalIn + normalOut).normalized()});
        return;
    }
    if (round <= tolerance) {
        // Two points in one place let the normal jump from one edge to the next. The band between
        // them has no area and yields no triangles.
        profile.insert(profile.end(), {{at, normalIn}, {at, normalOut}});
        return;
    }
    // Taking at most half of each edge keeps the roundings of neighbouring corners from
    // overlapping.
    const float cut = std::min({round, (before - at).length() / 2, (after - at).length() / 2});
    const QVector2D from = at + (before - at).normalized() * cut;
    const QVector2D to = at + (after - at).normalized() * cut;
    const int segments = SegmentsOfQuarter(cut, tolerance);
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / segments;
        // A quadratic Bezier curve with the corner as its control point, so it leaves and joins
        // the two edges along their own directions.
        profile.push_back({from * (1 - t) * (1 - t) + at * 2 * t * (1 - t) + to * t * t,
                           (normalIn * (1 - t) + normalOut * t).normalized()});
    }
}

/// Bends each stretch of a profile into the curve that the normals at its ends describe.
Profile Smoothed(const Profile& profile, float tolerance) {
    Profile smooth{profile.front()};
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const auto& [from, fromNormal] = profile[i];
        const auto& [to, toNormal] = profile[i + 1];
        // Each pull cancels the part of the chord that runs along the normal at its end, so the
        // curve sets off and arrives at right angles to those normals. Where the chord is already
        // square to both, the pulls are 0 and the stretch stays straight.
        const QVector2D fromPull = fromNormal * QVector2D::dotProduct(from - to, fromNormal);
        const QVector2D toPull = toNormal * QVector2D::dotProduct(to - from, toNormal);
        // At t = 1/2 the curve stands off its chord by half the sum of the pulls times 1/4, which
        // is the eighth used here.
        const int steps = StepsOfBulge((fromPull + toPull).length() / 8, tolerance);
        // Starts at 1 because the point at t = 0 is already there, as the end of the previous
        // stretch or as the first point.
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            smooth.push_back({from + (to - from) * t + (fromPull * (1 - t) + toPull * t) * t * (1 - t),
                              (fromNormal * (1 - t) + toNormal * t).normalized()});
        }
    }
    return smooth;
}

Surface Revolve(const Profile& profile, int segments) {
    Surface surface;
    // Each profile point becomes one ring. At radius 0 the ring's points coincide but keep their
    // own normals.
    for (const auto& [position, normal] : profile) {
        for (int i = 0; i < segments; ++i) {
            // Half a step turns a facet, not a corner, towards +X.
            const QVector2D out = OnCircle(2 * kPi * (i + 0.5f) / segments);
            surface.Add({out.x() * position.x(), position.y(), out.y() * position.x()},
                        {out.x() * normal.x(), normal.y(), out.y() * normal.x()});
        }
    }
    surface.JoinRings(static_cast<int>(profile.size()), segments);
    return surface;
}

/// Sweeps a circle along a path of (x, y, z, radius) and closes both ends with half spheres.
Surface Sweep(const std::vector<QVector4D>& path, float tolerance) {
    // The widest place sets one segment count for the entire hose, since the rings must match. The
    // path must not be empty.
    const float widest = std::ranges::max(path, {}, &QVector4D::w).w();
    const int segments = SegmentsOfCircle(widest, tolerance);
    const int capRows = SegmentsOfQuarter(widest, tolerance);
    const int last = static_cast<int>(path.size()) - 1;

    Surface surface;
    QVector3D side;
    for (int i = 0; i <= last; ++i) {
        // The direction at a ring runs from its previous to its next neighbour. At the ends the
        // index is held in range, so the only edge there is used.
        const QVector3D along = (path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]).toVector3D().normalized();
        // Any start will do that is not nearly parallel to the path. Y serves unless the path runs
        // within about 26 degrees of it, and then X does.
        if (i == 0) side = std::abs(along.y()) < 0.9f ? QVector3D(0, 1, 0) : QVector3D(1, 0, 0);
        // Carrying the previous ring's side along keeps the hose from twisting.
        side = (side - along * QVector3D::dotProduct(side, along)).normalized();
        const QVector3D across = QVector3D::crossProduct(along, side);
        // Inner points give one ring each, while the first and last add their caps. With 5 points
        // and capRows of 3 that is 4 + 3 + 4 = 11 rings, the number passed to JoinRings below.
        for (int row = i == 0 ? -capRows : 0; row <= (i == last ? capRows : 0); ++row) {
            const QVector2D tilt = OnCircle(kPi / 2 * row / capRows);
            for (int column = 0; column < segments; ++column) {
                const QVector2D out = OnCircle(2 * kPi * column / segments);
                const QVector3D normal = (side * out.x() + across * out.y()) * tilt.x() + along * tilt.y();
                surface.Add(path[i].toVector3D() + normal * path[i].w(), normal);
            }
        }
    }
    surface.JoinRings(last + 1 + 2 * capRows, segments);
    return surface;
}

Surface SharpBox(QVector3D half) {
    Surface surface;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            QVector3D normal, u, v;
            normal[axis] = sign;
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            const auto first = static_cast<uint32_t>(surface.Points.size());
            // Each face has four points of its own, 24 in all, which keeps the edges sharp. The
            // corners go round the face, so the two triangles share the diagonal from the first to
            // the third.
            for (const QVector3D corner : {-u - v, u - v, u + v, v - u}) surface.Add((normal + corner) * half, normal);
            surface.AddTriangle(first, first + 1, first + 2);
            surface.AddTriangle(first, first + 2, first + 3);
        }
    }
    return surface;
}

/// A rounded box is a sphere whose eight octants are pulled apart.
Surface Build(const shape::Box& box, float tolerance) {
    const QVector3D half = box.Size / 2;
    // The radius cannot exceed the shortest half side: a box of 2 x 1 x 4 with Round 0.8 gets 0.5.
    const float radius = std::min({box.Round, half.x(), half.y(), half.z()});
    if (radius <= tolerance) return SharpBox(half);

    const QVector3D core = half - QVector3D(radius, radius, radius);
    const int steps = SegmentsOfQuarter(radius, tolerance);
    Profile meridian;
    // Both arcs are centred on the axis and moved apart only in height. The shift in X and Z is
    // added for each quadrant below.
    AddArc(meridian, {0, -core.y()}, radius, -kPi / 2, 0, steps);
    AddArc(meridian, {0, core.y()}, radius, 0, kPi / 2, steps);

    Surface surface;
    for (const auto& [position, tilt] : meridian) {
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            // The signs follow the angle of the quadrant: (+X, +Z), (-X, +Z), (-X, -Z), (+X, -Z).
            // A ring thus runs on from one corner to the next, and the gaps between them become
            // the flat sides.
            const QVector3D corner(quadrant % 3 == 0 ? core.x() : -core.x(), position.y(),
                                   quadrant < 2 ? core.z() : -core.z());
            for (int step = 0; step <= steps; ++step) {
                const QVector2D out = OnCircle(kPi / 2 * (quadrant + static_cast<float>(step) / steps));
                const QVector3D level(out.x(), 0, out.y());
                surface.Add(corner + level * position.x(), level * tilt.x() + QVector3D(0, tilt.y(), 0));
            }
        }
    }
    const int quarter = steps + 1;
    surface.JoinRings(2 * quarter, 4 * quarter);
    // In the first and last rings each quarter has shrunk to a corner of the core. One point from
    // each quarter is enough to close the flat bottom and top.
    for (const uint32_t ring : {0u, static_cast<uint32_t>(surface.Points.size()) - 4 * quarter}) {
        surface.AddTriangle(ring, ring + quarter, ring + 2 * quarter);
        surface.AddTriangle(ring, ring + 2 * quarter, ring + 3 * quarter);
    }
    return surface;
}

Surface Build(const shape::Ellipsoid& ellipsoid, float tolerance) {
    const QVector3D radii = ellipsoid.Radii;
    const int segments = ellipsoid.Sides > 0 ? ellipsoid.Sides
                                             : SegmentsOfCircle(std::max({radii.x(), radii.y(), radii.z()}), tolerance);
    Profile profile;
    if (ellipsoid.IsDome) {
        // The floor is a centre and a rim that face down. The arc then starts at the same rim with
        // a sideways normal, so the edge of the floor stays sharp.
        profile = {{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}};
        AddArc(profile, {}, 1, 0, kPi / 2, std::max(2, (segments + 3) / 4));
    } else {
        AddArc(profile, {}, 1, -kPi / 2, kPi / 2, (segments + 1) / 2);
    }
    Surface surface = Revolve(profile, segments);
    for (auto& [position, normal] : surface.Points) {
        position *= radii;
        // Normals are divided by the radii where positions are multiplied, which keeps them at
        // right angles to the stretched surface. This needs radii other than 0.
        normal = (normal / radii).normalized();
    }
    // Must follow the scaling, as the flat normals are taken from the final positions.
    if (ellipsoid.Sides > 0) surface.Facet();
    return surface;
}

Surface Build(const shape::Capsule& capsule, float tolerance) {
    // Height includes both caps: height 3 and radius 0.5 leave a core of 1 each way, so the ends
    // lie at 1.5. A height below the diameter gives a sphere.
    const float core = std::max(capsule.Height / 2 - capsule.Radius, 0.0f);
    const int steps = SegmentsOfQuarter(capsule.Radius, tolerance);
    Profile profile;
    AddArc(profile, {0, -core}, capsule.Radius, -kPi / 2, 0, steps);
    AddArc(profile, {0, core}, capsule.Radius, 0, kPi / 2, steps);
    return Revolve(profile, SegmentsOfCircle(capsule.Radius, tolerance));
}

Surface Build(const shape::Torus& torus, float tolerance) {
    const int segments = SegmentsOfCircle(torus.RingRadius + torus.TubeRadius, tolerance);
    if (torus.Arc >= 360) {
        Profile profile;
        // The circle starts and ends at the same place on the inner side of the ring, so the skin
        // closes although JoinRings does not join the last row to the first.
        AddArc(profile, {torus.RingRadius, 0}, torus.TubeRadius, -kPi, kPi,
               SegmentsOfCircle(torus.TubeRadius, tolerance));
        return Revolve(profile, segments);
    }
    // An open ring gets its share of the full circle's segments: 90 degrees of 23 is 5.75, so 6.
    const int steps = std::max(2, static_cast<int>(std::ceil(segments * torus.Arc / 360)));
    std::vector<QVector4D> path;
    for (int i = 0; i <= steps; ++i) {
        // Angles run from minus half the arc to plus half. The cosine goes to Z, which puts the
        // middle of the arc at +Z.
        const QVector2D point = OnCircle(qDegreesToRadians(torus.Arc) * (static_cast<float>(i) / steps - 0.5f));
        path.emplace_back(point.y() * torus.RingRadius, 0, point.x() * torus.RingRadius, torus.TubeRadius);
    }
    return Sweep(path, tolerance);
}

Surface Build(const shape::Lathe& lathe, float tolerance) {
    constexpr float kCosineOfBluntTip = 0.9f;
    const std::vector<QVector2D>& points = lathe.Profile;
    // Needs at least two points, because each end takes its normal from its only edge.
    Profile profile{{points[0], RightOf(points[1] - points[0])}};
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        AddCorner(profile, points[i - 1], points[i], points[i + 1], lathe.Round, tolerance);
    }
    profile.push_back({points.back(), RightOf(points.back() - points[points.size() - 2])});

    if (lathe.Sides > 0) {
        Surface surface = Revolve(profile, lathe.Sides);
        surface.Facet();
        return surface;
    }
    // Only an unrounded profile is bent into curves. With a Round, the stretches between the
    // corners stay straight.
    if (lathe.Round == 0) {
        // A profile that meets the axis nearly level ends in a smooth pole, not a tip.
        for (QVector2D* normal : {&profile.front().Normal, &profile.back().Normal}) {
            if (std::abs(normal->y()) > kCosineOfBluntTip) *normal = {0, std::copysign(1.0f, normal->y())};
        }
        profile = Smoothed(profile, tolerance);
    }
    return Revolve(profile, SegmentsOfCircle(std::ranges::max(points, {}, &QVector2D::x).x(), tolerance));
}

Surface Build(const shape::Tube& tube, float tolerance) {
    const std::vector<QVector4D>& points = tube.Points;
    std::vector<QVector4D> path;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const QVector4D from = points[i], to = points[i + 1];
        // A missing neighbour is mirrored from the stretch itself, so a tube of two points comes
        // out straight.
        const QVector4D before = i > 0 ? points[i - 1] : from * 2 - to;
        const QVector4D after = i + 2 < points.size() ? points[i + 2] : to * 2 - from;
        // The radius is the fourth component, so a swelling in width adds rings just as a bend
        // does.
        const float bulge = (Spline(before, from, to, after, 0.5f) - (from + to) / 2).length();
        const int steps = StepsOfBulge(bulge, tolerance);
        // Stops short of the end point, which the next stretch adds as its start. The very last
        // one is added after the loop.
        for (int step = 0; step < steps; ++step) {
            path.push_back(Spline(before, from, to, after, static_cast<float>(step) / steps));
        }
    }
    path.push_back(points.back());
    return Sweep(path, tolerance);
}

/// A point of a prism's outline, and the way in which it moves when the outline grows by a metre.
struct RimPoint {
    QVector2D Position;
    QVector2D Normal;
    QVector2D Growth;
};

/// The corners of an anticlockwise outline that has shrunk by `radius`. Sharp ones are repeated for each side.
std::vector<RimPoint> RimOfCore(const std::vector<QVector2D>& outline, float radius) {
    constexpr float kLeastSpread = 0.15f;  // bounds the mitre of a sharp tip
    std::vector<RimPoint> rim;
    for (size_t i = 0, count = outline.size(); i < count; ++i) {
        const QVector2D along = outline[(i + 1) % count] - outline[i];
        const QVector2D normalIn = RightOf(outline[i] - outline[(i + count - 1) % count]);
        const QVector2D normalOut = RightOf(along);
        const QVector2D middle = (normalIn + normalOut).normalized();
        const float cosine = QVector2D::dotProduct(normalIn, normalOut);
        // Moving a corner by this vector moves both its edges outwards by 1. Normals (1, 0) and
        // (0, 1) have cosine 0 and give (1, 1).
        const QVector2D mitre = (normalIn + normalOut) / std::max(1 + cosine, kLeastSpread);
        const QVector2D core = outline[i] - mitre * radius;

        if (cosine > kCosineOfSmoothBend) {
            rim.push_back({core, middle, mitre});
        } else if (QVector2D::dotProduct(normalIn, along) > 0) {
            // Both points grow along the mitre, so at full growth they are back at the outline's
            // own corner.
            rim.insert(rim.end(), {{core, normalIn, mitre}, {core, normalOut, mitre}});  // a notch stays sharp
        } else {
            // Three points spread from one core point, each along its own normal, and so round off
            // the corner as they grow.
            for (const QVector2D normal : {normalIn, middle, normalOut}) rim.push_back({core, normal, normal});
        }
    }
    return rim;
}

/// A rounded prism is a smaller core with the radius added all round it.
Surface Build(const shape::Prism& prism, float tolerance) {
    // A rounding within the tolerance counts as sharp. Otherwise half the depth is the limit:
    // depth 0.2 and Round 0.3 give 0.1.
    const float radius = prism.Round > tolerance ? std::min(prism.Round, prism.Depth / 2) : 0;
    std::vector<QVector2D> outline = prism.Outline;
    // Both RimOfCore and Triangulate rely on anticlockwise order.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    const std::vector<RimPoint> rim = RimOfCore(outline, radius);

    const int steps = radius > 0 ? SegmentsOfQuarter(radius, tolerance) : 1;
    Profile edge;
    // Here x is how far the rim has grown and y is the height along Z. With radius 0 both arcs
    // stay at angle 0, which leaves plain walls with level normals.
    AddArc(edge, {0, radius - prism.Depth / 2}, radius, radius > 0 ? -kPi / 2 : 0, 0, steps);
    AddArc(edge, {0, prism.Depth / 2 - radius}, radius, 0, radius > 0 ? kPi / 2 : 0, steps);

    Surface surface;
    for (const auto& [offset, tilt] : edge) {
        for (const auto& [position, normal, growth] : rim) {
            surface.Add(QVector3D(position + growth * offset.x(), offset.y()), QVector3D(normal * tilt.x(), tilt.y()));
        }
    }
    surface.JoinRings(static_cast<int>(edge.size()), static_cast<int>(rim.size()));

    std::vector<QVector2D> core;
    for (const RimPoint& point : rim) {
        // Repeated rim points must go, since IsEar would take the twin of a corner for a point
        // inside and refuse the cut.
        if (core.empty() || core.back() != point.Position) core.push_back(point.Position);
    }
    const auto triangles = Triangulate(core);
    for (const float side : {-1.0f, 1.0f}) {
        const auto first = static_cast<uint32_t>(surface.Points.size());
        // The caps have points of their own that face straight along Z. They come after JoinRings,
        // which takes the newest points for its rings.
        for (const QVector2D point : core) surface.Add(QVector3D(point, side * prism.Depth / 2), {0, 0, side});
        for (const auto& [a, b, c] : triangles) surface.AddTriangle(first + a, first + b, first + c);
    }
    return surface;
}

}  // namespace

Surface Tessellate(const Shape& shape, float tolerance) {
    // The tolerance is used as a divisor and must be above 0.
    return std::visit([tolerance](const auto& kind) { return Build(kind, tolerance); }, shape);
}

}  // namespace zovu::engine
