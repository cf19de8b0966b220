/*
 * Ties the lifetime of OpenGL buffers, vertex arrays and depth targets to C++ objects:
 * constructors create the names and destructors delete them, through whichever context is current.
 * To set up drawing, bind a vertex array first and then call Feed on each buffer, as the attribute
 * layout is recorded in the bound array.
 */
#include "platform/engine/render/gl/Gl.h"

#include <QOpenGLContext>
#include <algorithm>
#include <array>

namespace zovu::engine {

QOpenGLExtraFunctions& Gl() {
    return *QOpenGLContext::currentContext()->extraFunctions();
}

bool IsSoftwareRasteriser() {
    static const std::array kNames{"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"};
    // Must come before Gl(), which dereferences the current context.
    if (!QOpenGLContext::currentContext()) return false;
    const auto* renderer = reinterpret_cast<const char*>(Gl().glGetString(GL_RENDERER));
    const QByteArrayView name(renderer ? renderer : "");
    return std::ranges::any_of(kNames, [&](const char* software) { return name.contains(software); });
}

GlBuffer::GlBuffer(GLenum target) : target_(target) {
    Gl().glGenBuffers(1, &id_);
}

GlBuffer::~GlBuffer() {
    Gl().glDeleteBuffers(1, &id_);
}

void GlBuffer::Feed(GLuint firstLocation, std::initializer_list<GlAttribute> attributes, size_t recordSize, GlStep step,
                    size_t firstRecord) const {
    QOpenGLExtraFunctions& gl = Gl();
    // The attribute calls below record the buffer that is bound at that moment.
    gl.glBindBuffer(target_, id_);
    for (GLuint location = firstLocation; const auto& [count, offset, type] : attributes) {
        gl.glEnableVertexAttribArray(location);
        // The pointer is a byte offset into the buffer: record 10 of 32 bytes with offset 12
        // starts at 332. Types other than GL_FLOAT are normalised, so an unsigned byte of 255
        // reads as 1.
        gl.glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(recordSize),
                                 reinterpret_cast<const void*>(firstRecord * recordSize + offset));
        gl.glVertexAttribDivisor(location++, step == GlStep::PerInstance ? 1 : 0);
    }
}

void GlBuffer::UploadBytes(std::span<const std::byte> bytes, GLenum usage) {
    Gl().glBindBuffer(target_, id_);
    // Replaces the whole store, whatever its earlier size. For an index buffer, the binding above
    // also becomes part of the bound vertex array.
    Gl().glBufferData(target_, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

GlVertexArray::GlVertexArray() {
    Gl().glGenVertexArrays(1, &id_);
}

GlVertexArray::~GlVertexArray() {
    Gl().glDeleteVertexArrays(1, &id_);
}

void GlVertexArray::Bind() const {
    Gl().glBindVertexArray(id_);
}

GlDepthTarget::GlDepthTarget(QSize size, Use use) : size_(size) {
    QOpenGLExtraFunctions& gl = Gl();
    const bool isShadow = use == Use::ShadowTest;
    gl.glGenTextures(1, &texture_);
    gl.glBindTexture(GL_TEXTURE_2D, texture_);
    // Depth is copied only between equal formats, and the scene's has a stencil.
    gl.glTexStorage2D(GL_TEXTURE_2D, 1, isShadow ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8, size.width(),
                      size.height());
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isShadow ? GL_LINEAR : GL_NEAREST);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, isShadow ? GL_LINEAR : GL_NEAREST);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now returns the result of a depth comparison, and the linear filter can blend
    // neighbouring results into softer edges.
    if (isShadow) gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    gl.glGenFramebuffers(1, &framebuffer_);
    // The new framebuffer stays bound for drawing afterwards, so the caller must bind its own
    // again.
    gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    gl.glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, isShadow ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT,
                              GL_TEXTURE_2D, texture_, 0);
}

GlDepthTarget::~GlDepthTarget() {
    Gl().glDeleteFramebuffers(1, &framebuffer_);
    Gl().glDeleteTextures(1, &texture_);
}

void GlDepthTarget::BindTexture(int unit) const {
    // The chosen unit stays active, and later texture binds go to it.
    Gl().glActiveTexture(GL_TEXTURE0 + unit);
    Gl().glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace zovu::engine
