/*
 * Bakes pieces into GPU buffers on demand and draws their sections instanced. MeshCache finds or
 * makes the GpuMesh for a piece, coarseness and use, and stamps it with the current frame;
 * EndFrame advances that frame and now and then drops what has gone stale.
 */
#include "platform/engine/render/gl/MeshCache.h"

namespace zovu::engine {
namespace {

constexpr GLuint kFirstInstanceLocation = 5;

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) : sections_(mesh.Sections) {
    // The binding of an index buffer belongs to the vertex array, so the array has to be bound
    // before the indices are uploaded.
    array_.Bind();
    indices_.Upload(mesh.Indices, GL_STATIC_DRAW);
    vertices_.Upload(mesh.Vertices, GL_STATIC_DRAW);
    vertices_.Feed(0,
                   {{3, offsetof(MeshVertex, Position)},
                    {4, offsetof(MeshVertex, NormalAndGlow), GL_BYTE},
                    {4, offsetof(MeshVertex, ColorAndOpacity), GL_UNSIGNED_BYTE},
                    {4, offsetof(MeshVertex, PatternColorAndGloss), GL_UNSIGNED_BYTE},
                    {2, offsetof(MeshVertex, PatternPoint)}},
                   sizeof(MeshVertex));
}

void GpuMesh::Draw(const MeshSection& section, const GlBuffer& instances, size_t first, size_t count) const {
    array_.Bind();
    // OpenGL ES 3.0 has no base instance, so each draw points the attributes anew at the record
    // where its run begins.
    instances.Feed(kFirstInstanceLocation,
                   {{3, offsetof(PieceInstance, Transform.X)},
                    {3, offsetof(PieceInstance, Transform.Y)},
                    {3, offsetof(PieceInstance, Transform.Z)},
                    {3, offsetof(PieceInstance, Transform.Origin)},
                    {4, offsetof(PieceInstance, Look.Tint)},
                    {2, offsetof(PieceInstance, Look.Opacity)}},
                   sizeof(PieceInstance), GlStep::PerInstance, first);
    Gl().glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(section.IndexCount), GL_UNSIGNED_INT,
                                 reinterpret_cast<const void*>(section.FirstIndex * sizeof(uint32_t)),
                                 static_cast<GLsizei>(count));
}

const GpuMesh& MeshCache::Get(const PieceDraw& draw, MeshUse use) {
    Entry& entry = entries_[{draw.Piece.get(), draw.Coarseness, use}];
    if (!entry.OnGpu) {
        entry.Piece = draw.Piece;
        // The tolerance doubles with each step of coarseness: -2 gives 0.25, 0 gives 1 and 3 gives
        // 8.
        entry.OnGpu = std::make_unique<GpuMesh>(BakeMesh(*draw.Piece, std::ldexp(1.0f, draw.Coarseness), use));
    }
    entry.LastUsed = frame_;
    return *entry.OnGpu;
}

void MeshCache::EndFrame() {
    constexpr int64_t kFramesKept = 900;
    if (++frame_ % kFramesKept != 0) return;
    // The sweep comes once in 900 frames, so a mesh goes between 901 and 1800 frames after its
    // last use.
    std::erase_if(entries_, [this](const auto& entry) { return entry.second.LastUsed < frame_ - kFramesKept; });
}

}  // namespace zovu::engine
