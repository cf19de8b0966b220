/*
 * Draws the main camera's view into a framebuffer that Qt Quick shows as an item. SceneView asks
 * for an update at the end of each application frame. Qt then calls the painter's synchronize
 * while the GUI thread is blocked, has a framebuffer made if there is none or the old one was
 * invalidated, and calls render. The captured draw list carries the scene from synchronize to
 * render, which must not read the scene itself.
 */
#include "platform/engine/render/quick/SceneView.h"

#include <QElapsedTimer>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>

#include "platform/engine/core/Application.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/render/gl/QualityGovernor.h"
#include "platform/engine/render/gl/Renderer.h"

namespace zovu::engine {
namespace {

class ScenePainter : public QQuickFramebufferObject::Renderer {
private:
    QOpenGLFramebufferObject* createFramebufferObject(const QSize&) override {
        // Qt takes ownership of the target. Its suggested size is ignored in favour of the one
        // that synchronize has just worked out.
        return renderer_->CreateTarget(pixels_).release();
    }

    /// The only moment at which the scene may be read.
    void synchronize(QQuickFramebufferObject* item) override {
        // Must come first, since it makes the renderer whose quality the capture below reads.
        GovernQuality();

        // The item's own size says nothing of the pixels that it covers, since its ancestors may be scaled.
        const QSizeF shown = item->mapRectToScene(item->boundingRect()).size();
        // An 800x600 item shown at half scale with a pixel ratio of 2 needs 800x600 pixels. The
        // lower bound keeps an item without size from asking for an empty framebuffer.
        const QSize pixels = (shown * item->window()->effectiveDevicePixelRatio()).toSize().expandedTo({1, 1});
        if (std::exchange(pixels_, pixels) != pixels) invalidateFramebufferObject();

        const Camera* camera = Camera::Main();
        // Without a main camera, an empty list of the same size is rendered.
        list_ = camera ? camera->Capture(pixels, renderer_->Quality().PixelError) : DrawList({.Size = pixels}, {}, 0);
    }

    void render() override {
        renderer_->Render(*list_, *framebufferObject());
        // Qt Quick draws with the same context and expects its default state back.
        QQuickOpenGLUtils::resetOpenGLState();
    }

    void GovernQuality() {
        if (!governor_) governor_.emplace(IsSoftwareRasteriser());
        // The first call has no earlier frame to measure from, so it counts none.
        if (sinceLastFrame_.isValid()) governor_->CountFrame(static_cast<double>(sinceLastFrame_.nsecsElapsed()) / 1e9);
        sinceLastFrame_.start();
        if (renderer_ && renderer_->Quality() == governor_->Quality()) return;
        renderer_.emplace(governor_->Quality());
        // The target came from the former renderer, so it is made anew along with it.
        invalidateFramebufferObject();
    }

    QElapsedTimer sinceLastFrame_;
    std::optional<QualityGovernor> governor_;  // made once the context is current
    std::optional<engine::Renderer> renderer_;
    QSize pixels_;
    std::optional<DrawList> list_;
};

}  // namespace

SceneView::SceneView(QQuickItem* parent) : QQuickFramebufferObject(parent) {
    setMirrorVertically(true);
    // The painter sets the framebuffer's size and invalidates it itself.
    setTextureFollowsItemSize(false);
    connect(&App(), &Application::FrameEnded, this, &QQuickItem::update);
}

QQuickFramebufferObject::Renderer* SceneView::createRenderer() const {
    return new ScenePainter;
}

void SceneView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickFramebufferObject::geometryChange(newGeometry, oldGeometry);
    Camera::SetScreenSize(newGeometry.size());
}

QSGNode* SceneView::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) {
    if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL) return nullptr;
    return QQuickFramebufferObject::updatePaintNode(node, data);
}

}  // namespace zovu::engine

#include "moc_SceneView.cpp"
