#pragma once

#include <QImage>
#include <memory>

#include "platform/engine/core/Application.h"
#include "platform/engine/render/gl/RenderQuality.h"

namespace zovu::engine {

/// Draws into images, with an OpenGL context of its own. It is used between the frames of the window.
class OffscreenRenderer : public Singleton<OffscreenRenderer> {
public:
    OffscreenRenderer();
    ~OffscreenRenderer();

    /// False where there is no OpenGL, or the interface is drawn without it.
    bool IsAvailable() const { return state_ != nullptr; }

    /// A picture of the size of the list's viewpoint; a null image when the renderer is not available.
    QImage Render(const DrawList& list, const RenderQuality& quality = {});

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace zovu::engine
