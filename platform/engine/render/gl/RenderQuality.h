#pragma once

#include "platform/engine/render/draw/DrawList.h"

namespace zovu::engine {

/// How fine a picture is drawn. The defaults are for a GPU, and for stills.
struct RenderQuality {
    int Samples = 4;  // 0 is no antialiasing
    float PixelError = DrawList::kFinePixelError;
    bool HasSoftShadows = true;

    /// What even software OpenGL can draw in every frame of a match.
    static RenderQuality Fast() { return {.Samples = 0, .PixelError = 1.8f, .HasSoftShadows = false}; }

    bool operator==(const RenderQuality&) const = default;
};

}  // namespace zovu::engine
