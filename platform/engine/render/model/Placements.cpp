/*
 * Works out the copies of a node in a fixed order: positions, then `Repeat`, then `Scatter`. Each
 * step works on the list from the one before, so 2 positions, a repeat of 3 and a scatter of 5
 * give 30 copies.
 */
#include "platform/engine/render/model/Placements.h"

#include <random>

#include "platform/engine/storage/Json.h"

namespace zovu::engine {
namespace {

constexpr int kMostCopies = 2000;

struct RepeatRule {
    int Count = 1;
    QVector3D Offset;
    QVector3D Turn;
    ZOVU_RECORD(RepeatRule, Count, Offset, Turn)

    void Validate(const JsonReader& json) const { json.Require("Count").Integer(1, kMostCopies); }
};

struct ScatterRule {
    int Count = 1;
    QVector3D Area;
    QVector2D Hole;
    QVector2D Scale{1, 1};
    uint32_t Seed = 0;
    ZOVU_RECORD(ScatterRule, Count, Area, Hole, Scale, Seed)

    void Validate(const JsonReader& json) const {
        json.Require("Count").Integer(1, kMostCopies);
        // Scattered draws again until a point misses the hole, and would not end if the hole
        // filled the area. For an area of 10 by 10, a hole of 9.95 by 9.95 is refused.
        const bool fillsArea = Hole.x() > 0.99f * Area.x() && Hole.y() > 0.99f * Area.z();
        if (fillsArea) json.Require("Hole").Fail("a hole that is smaller than the area");
    }
};

std::vector<Affine> ReadPoses(const JsonReader& node) {
    const auto rotation = node.Find("Rotation");
    const auto scale = node.Find("Scale");
    const Affine pose = Affine::From({}, rotation ? rotation->As<QQuaternion>() : QQuaternion(),
                                     scale ? scale->As<QVector3D>() : QVector3D(1, 1, 1));
    const auto position = node.Find("Position");
    if (!position) return {pose};

    // [1, 2, 3] is one position, while [[1, 2, 3], [4, 5, 6]] is two.
    const bool isList = position->IsArray() && !position->Elements().empty() && position->Elements()[0].IsArray();
    std::vector<Affine> poses;
    for (const JsonReader& point : isList ? position->Elements() : std::vector{*position}) {
        poses.push_back(Affine{.Origin = point.As<QVector3D>()} * pose);
    }
    return poses;
}

std::vector<Affine> Repeated(const std::vector<Affine>& poses, const RepeatRule& rule) {
    std::vector<Affine> copies;
    for (int i = 0; i < rule.Count; ++i) {
        // Copy 0 stays where it is. The turn swings a pose about the parent's origin, so a `Turn`
        // without an `Offset` sets copies in a circle.
        const Affine step = Affine::From(rule.Offset * i, QQuaternion::fromEulerAngles(rule.Turn * i));
        for (const Affine& pose : poses) copies.push_back(step * pose);
    }
    return copies;
}

std::vector<Affine> Scattered(const std::vector<Affine>& poses, const ScatterRule& rule) {
    // Not a standard distribution: those differ between libraries, and a map must look the same everywhere.
    std::mt19937 generator(rule.Seed);
    // Keeps 24 of the 32 bits, which a float holds exactly, so the result stays below 1.
    const auto draw = [&generator] { return static_cast<float>(generator() >> 8) / (1 << 24); };
    const auto drawOffset = [&] {
        for (;;) {
            // Braces make the three draws happen from left to right, which the same layout
            // everywhere depends on.
            const QVector3D offset = QVector3D{draw() - 0.5f, draw() - 0.5f, draw() - 0.5f} * rule.Area;
            // Clearing the hole along X or along Z is enough; height plays no part.
            if (2 * std::abs(offset.x()) >= rule.Hole.x() || 2 * std::abs(offset.z()) >= rule.Hole.y()) return offset;
        }
    };

    std::vector<Affine> copies;
    for (const Affine& pose : poses) {
        for (int i = 0; i < rule.Count; ++i) {
            const QQuaternion heading = QQuaternion::fromEulerAngles(0, 360 * draw(), 0);
            const float scale = std::lerp(rule.Scale.x(), rule.Scale.y(), draw());
            Affine copy = Affine::From({}, heading, {scale, scale, scale}) * pose;
            // Heading and scale would also move the pose about the parent's origin, so its own
            // origin is put back before the offset.
            copy.Origin = pose.Origin + drawOffset();
            copies.push_back(copy);
        }
    }
    return copies;
}

}  // namespace

std::vector<Affine> ReadPlacements(const JsonReader& node) {
    std::vector<Affine> placements = ReadPoses(node);
    if (const auto repeat = node.Find("Repeat")) placements = Repeated(placements, repeat->As<RepeatRule>());
    if (const auto scatter = node.Find("Scatter")) placements = Scattered(placements, scatter->As<ScatterRule>());
    return placements;
}

}  // namespace zovu::engine
