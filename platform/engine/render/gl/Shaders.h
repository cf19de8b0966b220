#pragma once

#include <QOpenGLShaderProgram>
#include <map>
#include <memory>

#include "platform/engine/render/model/Material.h"

namespace zovu::engine {

enum class ShaderKind { Surface, Shadow, Sky, Decal, Sprite };

/// The programs of one OpenGL context, each compiled on first use. Every pattern has a program of its own, because a
/// software rasteriser pays for all the branches of a shader.
class Shaders {
public:
    static constexpr int kFrameBinding = 0;
    static constexpr int kShadowMapUnit = 0;
    static constexpr int kSceneDepthUnit = 1;

    explicit Shaders(bool hasSoftShadows) : hasSoftShadows_(hasSoftShadows) {}

    void Use(ShaderKind kind, SurfacePattern pattern = SurfacePattern::Plain);

private:
    bool hasSoftShadows_;
    std::map<std::pair<ShaderKind, SurfacePattern>, std::unique_ptr<QOpenGLShaderProgram>> programs_;
};

}  // namespace zovu::engine
