#include "platform/engine/render/gl/OffscreenRenderer.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickWindow>

#include "platform/engine/core/Log.h"
#include "platform/engine/render/gl/Renderer.h"

namespace zovu::engine {
namespace {

/// Makes a context current, and afterwards the one that was.
class ContextScope {
public:
    ContextScope(QOpenGLContext& context, QSurface& surface) : context_(context) { context.makeCurrent(&surface); }
    ~ContextScope() { outer_ ? static_cast<void>(outer_->makeCurrent(outerSurface_)) : context_.doneCurrent(); }
    Q_DISABLE_COPY_MOVE(ContextScope)

private:
    QOpenGLContext& context_;
    QOpenGLContext* outer_ = QOpenGLContext::currentContext();
    QSurface* outerSurface_ = outer_ ? outer_->surface() : nullptr;
};

bool HasDisplay() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QGuiApplication::platformName() != "offscreen" && QQuickWindow::sceneGraphBackend() != "software";
}

}  // namespace

struct OffscreenRenderer::State {
    QOffscreenSurface Surface;
    QOpenGLContext Context;
    std::optional<Renderer> Painter;
    std::unique_ptr<QOpenGLFramebufferObject> Target;
};

OffscreenRenderer::OffscreenRenderer() {
    if (!HasDisplay()) return;
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGLES);
    format.setVersion(3, 0);

    auto state = std::make_unique<State>();
    state->Context.setFormat(format);
    state->Surface.setFormat(format);
    state->Surface.create();
    if (!state->Context.create()) {
        Log::Error("[OffscreenRenderer] There is no OpenGL ES 3.0, so previews stay empty");
        return;
    }
    state_ = std::move(state);
}

OffscreenRenderer::~OffscreenRenderer() {
    if (!state_) return;
    const ContextScope scope(state_->Context, state_->Surface);
    state_->Target.reset();
    state_->Painter.reset();
}

QImage OffscreenRenderer::Render(const DrawList& list, const RenderQuality& quality) {
    const QSize size = list.View().Size.toSize();
    if (!state_ || size.isEmpty()) return {};
    const ContextScope scope(state_->Context, state_->Surface);
    if (!state_->Painter || state_->Painter->Quality() != quality) {
        state_->Painter.emplace(quality);
        state_->Target.reset();
    }
    if (!state_->Target || state_->Target->size() != size) state_->Target = state_->Painter->CreateTarget(size);
    state_->Painter->Render(list, *state_->Target);
    return state_->Target->toImage();
}

}  // namespace zovu::engine
