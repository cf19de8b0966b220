#pragma once

#include <memory>

#include <QVector2D>
#include <QVector4D>

#include "platform/engine/render/geometry/Affine.h"
#include "platform/engine/render/model/Palette.h"
#include "platform/engine/storage/Record.h"

// What a draw list holds. Instances, decals and sprite corners go to the GPU as they lie here.
namespace zovu::engine {

struct ModelPiece;

/// How one copy of a model differs from the others.
struct Appearance {
    Rgb Tint;
    float TintAmount = 0;  // 1 replaces the model's colours
    float Opacity = 1;
    float Glow = 0;
};

struct PieceInstance {
    Affine Transform;
    Appearance Look;
};

struct PieceDraw {
    std::shared_ptr<const ModelPiece> Piece;
    PieceInstance Instance;
    int Coarseness = 0;  // the mesh may stray from the shapes by 2^Coarseness metres
    float Distance = 0;  // to the nearest point
    bool TakesDecals = false;
};

/// An ellipse that is projected straight down onto what lies within its box.
struct Decal {
    QVector3D Center;
    QVector3D HalfSize;
    QVector4D Color;
    float Hole = 0;      // the radius of the empty middle, as a share of the whole
    float Softness = 0;  // the share of the radius over which the edge fades
};

enum class Sprite { Disc, Soft, Square, Star, Ring, Streak };
BOOST_DESCRIBE_ENUM(Sprite, Disc, Soft, Square, Star, Ring, Streak)

struct SpriteCorner {
    QVector3D Position;
    QVector2D Point;  // -1 to 1 across the sprite
    float Shape = 0;
    QVector4D Color;  // premultiplied; without alpha it adds light
};

/// A point of a line that faces the camera.
struct RibbonPoint {
    QVector3D Position;
    float Width = 0;
    QVector4D Color;  // as in SpriteCorner
};

/// `glow` goes from covering what lies behind (0) to adding to it (1).
inline QVector4D SpriteColor(Rgb color, float opacity, float glow = 0) {
    return QVector4D(color, 1 - glow) * opacity;
}

}  // namespace zovu::engine
