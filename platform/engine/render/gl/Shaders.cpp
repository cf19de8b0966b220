/*
 * Builds shader programs from the content's GLSL files and makes them current. Use looks up the
 * program for a kind and pattern, and on the first request Compile joins a header of macros, the
 * common source and the kind's own source, links them, and ties the samplers and the uniform block
 * to the fixed slots that Renderer fills.
 */
#include "platform/engine/render/gl/Shaders.h"

#include <QFile>

#include "platform/engine/core/Log.h"
#include "platform/engine/render/gl/Gl.h"
#include "platform/engine/storage/Content.h"

namespace zovu::engine {

// The names are also file names: Surface is read from shaders/Surface.glsl.
BOOST_DESCRIBE_ENUM(ShaderKind, Surface, Shadow, Sky, Decal, Sprite)

namespace {

QString ReadSource(const QString& name) {
    QFile file(ContentPath("shaders/" + name + ".glsl"));
    if (!file.open(QIODevice::ReadOnly)) Log::Error("[Shaders] Cannot read {}", file.fileName());
    return QString::fromUtf8(file.readAll());
}

/// One file holds both stages of a program, and tells them apart by the macro VERTEX.
std::unique_ptr<QOpenGLShaderProgram> Compile(ShaderKind kind, SurfacePattern pattern, bool hasSoftShadows) {
    // The version has to be the first line of a shader. Tiles, for one, defines PATTERN_TILES.
    const QString header = "#version 300 es\n#define PATTERN_" + EnumName(pattern).toUpper() +
                           (hasSoftShadows ? "\n#define SOFT_SHADOWS\n" : "\n");
    const QString body = ReadSource("Common") + ReadSource(EnumName(kind));

    auto program = std::make_unique<QOpenGLShaderProgram>();
    program->addShaderFromSourceCode(QOpenGLShader::Vertex, header + "#define VERTEX\n" + body);
    program->addShaderFromSourceCode(QOpenGLShader::Fragment, header + body);
    if (!program->link()) {
        Log::Error("[Shaders] {}: {}", EnumName(kind), program->log());
        // The failed program is cached as well, so the error is logged once and not in every
        // frame.
        return program;
    }
    program->bind();
    program->setUniformValue("shadowMap", Shaders::kShadowMapUnit);
    program->setUniformValue("sceneDepth", Shaders::kSceneDepthUnit);
    const GLuint id = program->programId();
    Gl().glUniformBlockBinding(id, Gl().glGetUniformBlockIndex(id, "Frame"), Shaders::kFrameBinding);
    return program;
}

}  // namespace

void Shaders::Use(ShaderKind kind, SurfacePattern pattern) {
    std::unique_ptr<QOpenGLShaderProgram>& program = programs_[{kind, pattern}];
    if (!program) program = Compile(kind, pattern, hasSoftShadows_);
    Gl().glUseProgram(program->isLinked() ? program->programId() : 0);
}

}  // namespace zovu::engine
