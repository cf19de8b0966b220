/*
 * Describes how a surface looks, with enumerators whose names can be read at run time, as Shaders
 * does for its macros.
 */
#pragma once

#include "platform/engine/render/model/Palette.h"
#include "platform/engine/storage/Record.h"

namespace zovu::engine {

enum class SurfacePattern { Plain, Checker, Stripes, Tiles, Bricks, Planks, Dots, Grass, Water, Lava, Bands, Gradient };
BOOST_DESCRIBE_ENUM(SurfacePattern, Plain, Checker, Stripes, Tiles, Bricks, Planks, Dots, Grass, Water, Lava, Bands,
                    Gradient)

struct Material {
    Rgb Color{1, 1, 1};
    float Glow = 0;  // 1 ignores light and shade
    float Gloss = 0.25f;
    float Opacity = 1;
    bool CastsShadow = true;
    SurfacePattern Pattern = SurfacePattern::Plain;
    Rgb PatternColor;
    float PatternSize = 2;  // metres a cell

    // Shadows are all or nothing: at Opacity 0.99 a surface already casts none.
    bool BlocksSun() const { return CastsShadow && Opacity >= 1; }
};

}  // namespace zovu::engine
