#pragma once

#include <array>

#include "platform/engine/render/model/Model.h"

namespace zovu::engine {

struct MeshVertex {
    QVector3D Position;
    std::array<int8_t, 4> NormalAndGlow;
    std::array<uint8_t, 4> ColorAndOpacity;
    std::array<uint8_t, 4> PatternColorAndGloss;
    QVector2D PatternPoint;  // in cells
};

/// A run of indices that one shader draws.
struct MeshSection {
    SurfacePattern Pattern = SurfacePattern::Plain;
    bool IsTransparent = false;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
};

/// The primitives of a piece, merged into triangles for the GPU.
struct Mesh {
    std::vector<MeshVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<MeshSection> Sections;
};

enum class MeshUse { Picture, Shadow };

/// Keeps within `tolerance` metres of the primitives, and leaves out those that are smaller than that.
Mesh BakeMesh(const ModelPiece& piece, float tolerance, MeshUse use = MeshUse::Picture);

}  // namespace zovu::engine
