/*
 * Renders draw lists into images with a context and surface of its own. The constructor leaves the
 * state null where there is no display or no context can be made, and Render then returns a null
 * image. Otherwise Render makes the context current for its own duration, picks the painter for
 * the quality and that painter's target for the size, draws, and reads the pixels back.
 */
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
    // The member initialisers run before the constructor's body, so these two still see the outer
    // context and its surface.
    QOpenGLContext* outer_ = QOpenGLContext::currentContext();
    QSurface* outerSurface_ = outer_ ? outer_->surface() : nullptr;
};

bool HasDisplay() {
    // The cast gives null for an application without a GUI, and the check then stops before the
    // platform is asked for.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QGuiApplication::platformName() != "offscreen" && QQuickWindow::sceneGraphBackend() != "software";
}

}  // namespace

struct OffscreenRenderer::State {
    /// Previews of several sizes and qualities take turns, as a window's stills and its live preview do: each keeps
    /// its renderer, with its shaders and shadows, and its target, since making one clears all its samples.
    struct Painter {
        explicit Painter(const RenderQuality& quality) : Drawer(quality) {}

        Renderer Drawer;
        std::vector<std::unique_ptr<QOpenGLFramebufferObject>> Targets;
    };
    static constexpr size_t kTargetsKept = 4;

    QOffscreenSurface Surface;
    QOpenGLContext Context;
    std::vector<std::unique_ptr<Painter>> Painters;

    Painter& PainterFor(const RenderQuality& quality) {
        for (const auto& painter : Painters) {
            if (painter->Drawer.Quality() == quality) return *painter;
        }
        return *Painters.emplace_back(std::make_unique<Painter>(quality));
    }

    static QOpenGLFramebufferObject& TargetFor(Painter& painter, QSize size) {
        auto& targets = painter.Targets;
        // With targets A, B, C, D, a request for B leaves A, C, D, B, and a new size E then drops
        // A.
        auto found = std::ranges::find(targets, size, [](const auto& target) { return target->size(); });
        if (found == targets.end()) {
            if (targets.size() == kTargetsKept) targets.erase(targets.begin());
            targets.push_back(painter.Drawer.CreateTarget(size));
            found = targets.end() - 1;
        }
        // The newest last, so that the one used longest ago goes first.
        std::rotate(found, found + 1, targets.end());
        return *targets.back();
    }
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
    // Only a state whose context was created gets here, so a state that is not null is all that
    // IsAvailable has to check.
    state_ = std::move(state);
}

OffscreenRenderer::~OffscreenRenderer() {
    if (!state_) return;
    const ContextScope scope(state_->Context, state_->Surface);
    // OpenGL objects can be deleted only while their context is current, so the painters go here,
    // within the scope, and not later with the rest of the state.
    state_->Painters.clear();
}

QImage OffscreenRenderer::Render(const DrawList& list, const RenderQuality& quality) {
    const QSize size = list.View().Size.toSize();
    if (!state_ || size.isEmpty()) return {};
    const ContextScope scope(state_->Context, state_->Surface);
    State::Painter& painter = state_->PainterFor(quality);
    QOpenGLFramebufferObject& target = State::TargetFor(painter, size);
    painter.Drawer.Render(list, target);
    return target.toImage();
}

}  // namespace zovu::engine
