#pragma once

#include <QOpenGLFramebufferObject>
#include <optional>

#include "platform/engine/render/gl/InstanceBatches.h"
#include "platform/engine/render/gl/RenderQuality.h"

namespace zovu::engine {

/// Draws draw lists with OpenGL ES 3.0. It belongs to the context that was current when it was made.
class Renderer {
public:
    explicit Renderer(const RenderQuality& quality);

    const RenderQuality& Quality() const { return quality_; }

    /// A framebuffer of the kind that Render needs.
    std::unique_ptr<QOpenGLFramebufferObject> CreateTarget(QSize size) const;

    /// Fills the target with premultiplied colours, and leaves the OpenGL state changed.
    void Render(const DrawList& list, QOpenGLFramebufferObject& target);

private:
    void UploadFrame(const DrawList& list);
    void UpdateShadows(const DrawList& list);
    void DrawDecals(const DrawList& list, QOpenGLFramebufferObject& target);
    void DrawSky();
    void DrawSprites(const DrawList& list);

    RenderQuality quality_;
    Shaders shaders_;
    MeshCache meshes_;
    InstanceBatches shadowBatches_{InstanceBatches::Pass::Shadow};
    InstanceBatches opaqueBatches_{InstanceBatches::Pass::Opaque, quality_.TrianglesPerFlush};
    InstanceBatches transparentBatches_{InstanceBatches::Pass::Transparent};
    GlBuffer frame_{GL_UNIFORM_BUFFER};
    GlVertexArray skyArray_;
    GlVertexArray decalArray_;
    GlBuffer decals_;
    GlVertexArray spriteArray_;
    GlBuffer spriteCorners_;
    std::optional<GlDepthTarget> shadowMap_;
    size_t shadowHash_ = 0;
    std::optional<GlDepthTarget> sceneDepth_;
};

}  // namespace zovu::engine
