/*
 * Draws one DrawList into a framebuffer in a fixed order of passes. Render sets the state, uploads
 * the uniforms that the programs share, and redraws the shadow map if its casters have changed;
 * then come the opaque pieces that take decals, the decals, the other opaque pieces, the sky, the
 * transparent pieces and the sprites. The passes lean on the depth, blending and culling state
 * left before them, so moving one means checking the state around it.
 */
#include "platform/engine/render/gl/Renderer.h"

#include "platform/engine/core/Math.h"

namespace zovu::engine {
namespace {

/// The block "Frame" of content/shaders/Common.glsl.
struct FrameUniforms {
    // Each member is a matrix or a multiple of four floats, so the struct has no gaps, and lone
    // scalars ride in a fourth component. The order has to stay that of the block.
    std::array<float, 16> ViewProjection;
    QVector4D ShadowX, ShadowY, ShadowZ, ShadowOrigin;
    QVector4D EyeAndTime;
    QVector4D ViewRightAndNear, ViewUpAndFar, ViewForward;
    QVector4D ToSun, SunColor, Ambient;
    QVector4D Zenith, Horizon, Nadir;
    QVector4D FogAndShadowFade;
};

// The pointers lead into the given vector, so they are good only while the draw list lives
// unchanged.
template <class Predicate>
std::vector<const PieceDraw*> Select(const std::vector<PieceDraw>& draws, Predicate keep) {
    std::vector<const PieceDraw*> selected;
    for (const PieceDraw& draw : draws) {
        if (keep(draw)) selected.push_back(&draw);
    }
    return selected;
}

std::vector<const PieceDraw*> All(const std::vector<PieceDraw>& draws) {
    return Select(draws, [](const PieceDraw&) { return true; });
}

size_t HashOfShadows(const DrawList& list) {
    // Each hash seeds the next, so the order of the casters counts as well as their pieces and
    // transforms.
    size_t hash = qHashBits(&list.ShadowSpace(), sizeof(Affine));
    for (const PieceDraw& caster : list.ShadowCasters()) {
        hash = qHashBits(&caster.Instance.Transform, sizeof(Affine), qHash(caster.Piece.get(), hash));
    }
    return hash;
}

}  // namespace

Renderer::Renderer(const RenderQuality& quality) : quality_(quality), shaders_(quality.HasSoftShadows) {
    // A vertex array remembers the buffer behind each attribute, so the layouts are set once here,
    // and later frames only upload new data into the same buffers.
    decalArray_.Bind();
    decals_.Feed(0,
                 {{3, offsetof(Decal, Center)},
                  {3, offsetof(Decal, HalfSize)},
                  {4, offsetof(Decal, Color)},
                  {2, offsetof(Decal, Hole)}},
                 sizeof(Decal), GlStep::PerInstance);
    spriteArray_.Bind();
    spriteCorners_.Feed(
        0,
        {{3, offsetof(SpriteCorner, Position)}, {3, offsetof(SpriteCorner, Point)}, {4, offsetof(SpriteCorner, Color)}},
        sizeof(SpriteCorner));
    Gl().glBindVertexArray(0);
}

std::unique_ptr<QOpenGLFramebufferObject> Renderer::CreateTarget(QSize size) const {
    QOpenGLFramebufferObjectFormat format;
    // DrawDecals blits depth and stencil into its copy, and OpenGL ES demands the same depth and
    // stencil format on both sides.
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setInternalTextureFormat(GL_RGBA8);
    format.setSamples(quality_.Samples);
    return std::make_unique<QOpenGLFramebufferObject>(size, format);
}

void Renderer::Render(const DrawList& list, QOpenGLFramebufferObject& target) {
    QOpenGLExtraFunctions& gl = Gl();
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glDisable(GL_BLEND);
    // For premultiplied colours: half-opaque red (0.5, 0, 0, 0.5) over white gives (1, 0.5, 0.5).
    gl.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.glEnable(GL_DEPTH_TEST);
    gl.glDepthFunc(GL_LEQUAL);
    // Clearing obeys the depth mask, and the last Render ended with it off: without this line
    // neither the shadow map nor the target would have its depth cleared.
    gl.glDepthMask(GL_TRUE);
    gl.glEnable(GL_CULL_FACE);
    gl.glFrontFace(GL_CW);  // the world is left-handed
    UploadFrame(list);
    UpdateShadows(list);

    // UpdateShadows may have left its own framebuffer, viewport and culling set, so all three are
    // set again after it.
    target.bind();
    gl.glViewport(0, 0, target.width(), target.height());
    gl.glCullFace(GL_BACK);
    gl.glClearColor(0, 0, 0, 0);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    // Decals land on what has been drawn by then.
    opaqueBatches_.Draw(Select(list.Pieces(), [](auto& draw) { return draw.TakesDecals; }), meshes_, shaders_);
    DrawDecals(list, target);
    opaqueBatches_.Draw(Select(list.Pieces(), [](auto& draw) { return !draw.TakesDecals; }), meshes_, shaders_);

    // What follows is tested against the opaque depth but writes none, so transparent things blend
    // over each other instead of hiding one another.
    gl.glDepthMask(GL_FALSE);
    if (list.Surroundings().HasSky) DrawSky();
    gl.glEnable(GL_BLEND);
    transparentBatches_.Draw(All(list.Pieces()), meshes_, shaders_);
    DrawSprites(list);

    gl.glBindVertexArray(0);
    // This may free meshes that the items of a batch still point to. InstanceBatches::Draw clears
    // its items before it does anything else, so the stale pointers are not followed.
    meshes_.EndFrame();
}

void Renderer::UploadFrame(const DrawList& list) {
    constexpr double kTimeWrap = 3600;  // keeps the seconds precise as a float
    constexpr float kShadowFadeStart = 0.7f;
    const Viewpoint& view = list.View();
    const Environment& world = list.Surroundings();
    const Affine& shadow = list.ShadowSpace();
    const QVector2D extent = view.HalfExtent();

    // The fades are sent as a start and the inverse of a length: a ShadowRange of 100 gives 70 and
    // 1/30, so (d - 70) / 30 reaches 1 at 100. Without a sky the factor for fog is 0.
    FrameUniforms frame{
        .ShadowX = QVector4D(shadow.X),
        .ShadowY = QVector4D(shadow.Y),
        .ShadowZ = QVector4D(shadow.Z),
        .ShadowOrigin = QVector4D(shadow.Origin),
        .EyeAndTime = {view.Position, static_cast<float>(std::fmod(list.Seconds(), kTimeWrap))},
        .ViewRightAndNear = {view.Rotation * kRight * extent.x(), view.Near},
        .ViewUpAndFar = {view.Rotation * kUp * extent.y(), view.Far},
        .ViewForward = QVector4D(view.Rotation * kForward),
        .ToSun = QVector4D(-world.SunDirection),
        .SunColor = QVector4D(world.SunColor),
        .Ambient = QVector4D(world.Ambient),
        .Zenith = QVector4D(world.Zenith),
        .Horizon = QVector4D(world.Horizon),
        .Nadir = QVector4D(world.Nadir),
        .FogAndShadowFade = {world.FogStart, world.HasSky ? 1 / (world.FogEnd - world.FogStart) : 0,
                             world.ShadowRange * kShadowFadeStart, 1 / (world.ShadowRange * (1 - kShadowFadeStart))}};
    std::copy_n(view.ViewProjection().constData(), frame.ViewProjection.size(), frame.ViewProjection.begin());
    frame_.Upload(std::span(&frame, 1), GL_STREAM_DRAW);
    Gl().glBindBufferBase(GL_UNIFORM_BUFFER, Shaders::kFrameBinding, frame_.Id());
}

void Renderer::UpdateShadows(const DrawList& list) {
    constexpr int kShadowMapSide = 2048;
    // Without casters a map of one texel is enough to give the shaders something to sample.
    const int side = list.ShadowCasters().empty() ? 1 : kShadowMapSide;
    const size_t hash = list.ShadowCasters().empty() ? 0 : HashOfShadows(list);
    const bool isNew = !shadowMap_ || shadowMap_->Size().width() != side;
    if (isNew) shadowMap_.emplace(QSize(side, side), GlDepthTarget::Use::ShadowTest);

    // The exchange stands first so that the new hash is stored even when isNew alone would decide.
    // isNew is needed too: a first map without casters has hash 0, the same as the initial
    // shadowHash_, and would not be cleared.
    if (std::exchange(shadowHash_, hash) != hash || isNew) {
        QOpenGLExtraFunctions& gl = Gl();
        gl.glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_->Framebuffer());
        gl.glViewport(0, 0, side, side);
        gl.glClear(GL_DEPTH_BUFFER_BIT);
        gl.glCullFace(GL_FRONT);  // with only the far sides in the map, no lit face shades itself
        shadowBatches_.Draw(All(list.ShadowCasters()), meshes_, shaders_);
    }
    shadowMap_->BindTexture(Shaders::kShadowMapUnit);
}

void Renderer::DrawDecals(const DrawList& list, QOpenGLFramebufferObject& target) {
    // A strip of 14 vertices makes 12 triangles, two for each side of the cube.
    constexpr int kStripOfCube = 14;
    if (list.Decals().empty()) return;

    QOpenGLExtraFunctions& gl = Gl();
    const int width = target.width(), height = target.height();
    // The unit is chosen before a new depth target is made, so that a texture bound meanwhile does
    // not displace the shadow map on its own unit.
    gl.glActiveTexture(GL_TEXTURE0 + Shaders::kSceneDepthUnit);
    if (!sceneDepth_ || sceneDepth_->Size() != target.size()) {
        sceneDepth_.emplace(target.size(), GlDepthTarget::Use::SceneCopy);
    }
    // The decal shader cannot sample the depth buffer that it is being tested against, so it gets
    // a copy. Only the draw binding moves here, as the blit has to read from the target. A
    // multisampled source also needs equal rectangles, hence a copy of the target's exact size.
    gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sceneDepth_->Framebuffer());
    gl.glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                         GL_NEAREST);
    target.bind();
    sceneDepth_->BindTexture(Shaders::kSceneDepthUnit);

    // The far sides of each box, where something stands before them: that also works from inside the box.
    gl.glEnable(GL_BLEND);
    gl.glDepthMask(GL_FALSE);
    gl.glDepthFunc(GL_GEQUAL);
    gl.glCullFace(GL_FRONT);
    shaders_.Use(ShaderKind::Decal);
    decalArray_.Bind();
    decals_.Upload(list.Decals(), GL_STREAM_DRAW);
    gl.glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, kStripOfCube, static_cast<GLsizei>(list.Decals().size()));
    gl.glCullFace(GL_BACK);
    gl.glDepthFunc(GL_LEQUAL);
    gl.glDepthMask(GL_TRUE);
    gl.glDisable(GL_BLEND);
}

void Renderer::DrawSky() {
    shaders_.Use(ShaderKind::Sky);
    // This array has no attributes, so the shader can tell the three vertices apart only by their
    // index.
    skyArray_.Bind();
    Gl().glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Renderer::DrawSprites(const DrawList& list) {
    if (list.SpriteCorners().empty()) return;
    // Sprites show from both sides. Culling stays off until the next Render turns it on, so a pass
    // added after this one would have to do so itself.
    Gl().glDisable(GL_CULL_FACE);
    shaders_.Use(ShaderKind::Sprite);
    spriteArray_.Bind();
    spriteCorners_.Upload(list.SpriteCorners(), GL_STREAM_DRAW);
    Gl().glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.SpriteCorners().size()));
}

}  // namespace zovu::engine
