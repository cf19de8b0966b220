#pragma once

#include "platform/engine/render/draw/DrawList.h"

namespace zovu::engine {

/// How fine a picture is drawn. The defaults are for a GPU, and for stills.
struct RenderQuality {
    int Samples = 4;  // 0 is no antialiasing
    float PixelError = DrawList::kFinePixelError;
    bool HasSoftShadows = true;
    /// A rasteriser in software bins every triangle on the thread that submits it, and its other threads draw only
    /// what has been flushed: handed over in parts, the picture is drawn while the rest is still being submitted.
    /// 0 hands it over whole.
    int TrianglesPerFlush = 0;

    /// What even software OpenGL can draw in every frame of a match.
    static RenderQuality Fast() {
        return {.Samples = 0, .PixelError = 1.8f, .HasSoftShadows = false, .TrianglesPerFlush = 12000};
    }

    bool operator==(const RenderQuality&) const = default;
};

}  // namespace zovu::engine
