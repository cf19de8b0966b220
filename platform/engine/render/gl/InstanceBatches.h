#pragma once

#include "platform/engine/render/gl/MeshCache.h"
#include "platform/engine/render/gl/Shaders.h"

namespace zovu::engine {

/// The pieces of one pass, arranged into as few draw calls as their order allows.
class InstanceBatches {
public:
    enum class Pass { Shadow, Opaque, Transparent };

    /// `trianglesPerFlush`, if not 0, flushes the OpenGL commands whenever about that many triangles have been drawn.
    explicit InstanceBatches(Pass pass, int trianglesPerFlush = 0)
        : pass_(pass), trianglesPerFlush_(trianglesPerFlush) {}

    /// Draws those of the pieces that have something for this pass, with the blending and depth test that are set.
    void Draw(std::span<const PieceDraw* const> draws, MeshCache& meshes, Shaders& shaders);

private:
    struct Item {
        const GpuMesh* Mesh;
        const MeshSection* Section;
        const PieceDraw* Source;
        size_t Rank = 0;
    };

    void Sort();

    Pass pass_;
    int trianglesPerFlush_;
    std::vector<Item> items_;
    std::vector<PieceInstance> instances_;
    GlBuffer buffer_;
};

}  // namespace zovu::engine
