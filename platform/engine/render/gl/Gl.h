#pragma once

#include <QOpenGLExtraFunctions>
#include <QSize>
#include <initializer_list>
#include <span>

// Thin owners of OpenGL ES 3.0 objects. Each is made, used and destroyed while its context is current.
namespace zovu::engine {

/// The functions of the current context.
QOpenGLExtraFunctions& Gl();

/// Whether the current context draws with the CPU.
bool IsSoftwareRasteriser();

struct GlAttribute {
    int Count;
    size_t Offset;
    GLenum Type = GL_FLOAT;  // whole numbers are read as fractions
};

enum class GlStep { PerVertex, PerInstance };

class GlBuffer {
public:
    explicit GlBuffer(GLenum target = GL_ARRAY_BUFFER);
    ~GlBuffer();
    Q_DISABLE_COPY_MOVE(GlBuffer)

    GLuint Id() const { return id_; }

    template <class Items>
    void Upload(const Items& items, GLenum usage) {
        UploadBytes(std::as_bytes(std::span(items)), usage);
    }

    /// Feeds consecutive attributes of the bound vertex array from this buffer's records, starting at `firstRecord`.
    void Feed(GLuint firstLocation, std::initializer_list<GlAttribute> attributes, size_t recordSize,
              GlStep step = GlStep::PerVertex, size_t firstRecord = 0) const;

private:
    void UploadBytes(std::span<const std::byte> bytes, GLenum usage);

    GLenum target_;
    GLuint id_ = 0;
};

class GlVertexArray {
public:
    GlVertexArray();
    ~GlVertexArray();
    Q_DISABLE_COPY_MOVE(GlVertexArray)

    void Bind() const;

private:
    GLuint id_ = 0;
};

/// A depth texture with a framebuffer that draws into it.
class GlDepthTarget {
public:
    enum class Use { ShadowTest, SceneCopy };

    GlDepthTarget(QSize size, Use use);
    ~GlDepthTarget();
    Q_DISABLE_COPY_MOVE(GlDepthTarget)

    QSize Size() const { return size_; }
    GLuint Framebuffer() const { return framebuffer_; }
    void BindTexture(int unit) const;

private:
    QSize size_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};

}  // namespace zovu::engine
