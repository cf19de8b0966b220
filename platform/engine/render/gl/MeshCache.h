#pragma once

#include <map>

#include "platform/engine/render/draw/DrawItems.h"
#include "platform/engine/render/gl/Gl.h"
#include "platform/engine/render/model/Mesh.h"

namespace zovu::engine {

/// A mesh on the GPU.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);

    const std::vector<MeshSection>& Sections() const { return sections_; }

    /// Draws a section once for each of `count` records of a buffer of PieceInstance.
    void Draw(const MeshSection& section, const GlBuffer& instances, size_t first, size_t count) const;

private:
    GlVertexArray array_;
    GlBuffer vertices_;
    GlBuffer indices_{GL_ELEMENT_ARRAY_BUFFER};
    std::vector<MeshSection> sections_;
};

/// Bakes each piece at each coarseness when it is first drawn so, and forgets it when it has long gone unused.
class MeshCache {
public:
    /// Valid until EndFrame.
    const GpuMesh& Get(const PieceDraw& draw, MeshUse use);
    void EndFrame();

private:
    struct Entry {
        std::shared_ptr<const ModelPiece> Piece;  // keeps the key's address from being used again
        std::unique_ptr<GpuMesh> OnGpu;
        int64_t LastUsed = 0;
    };

    std::map<std::tuple<const ModelPiece*, int, MeshUse>, Entry> entries_;
    int64_t frame_ = 0;
};

}  // namespace zovu::engine
