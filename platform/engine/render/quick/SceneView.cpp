#include "platform/engine/render/quick/SceneView.h"

#include <QQuickOpenGLUtils>
#include <QQuickWindow>

#include "platform/engine/core/Application.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/render/gl/Renderer.h"

namespace zovu::engine {
namespace {

class ScenePainter : public QQuickFramebufferObject::Renderer {
private:
    QOpenGLFramebufferObject* createFramebufferObject(const QSize& size) override {
        return engine::Renderer::CreateTarget(size, quality_.Samples).release();
    }

    /// The only moment at which the scene may be read.
    void synchronize(QQuickFramebufferObject* item) override {
        const Camera* camera = Camera::Main();
        const QSizeF pixels = (item->size() * item->window()->effectiveDevicePixelRatio()).expandedTo({1, 1});
        list_ = camera ? camera->Capture(pixels, quality_.PixelError) : DrawList({.Size = pixels}, {}, 0);
    }

    void render() override {
        renderer_.Render(*list_, *framebufferObject());
        QQuickOpenGLUtils::resetOpenGLState();
    }

    RenderQuality quality_ = RenderQuality::OfCurrentContext();
    engine::Renderer renderer_;
    std::optional<DrawList> list_;
};

}  // namespace

SceneView::SceneView(QQuickItem* parent) : QQuickFramebufferObject(parent) {
    setMirrorVertically(true);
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
