#pragma once

#include <QQuickFramebufferObject>

namespace zovu::engine {

/// Shows what the main camera sees, anew after every frame of the application. Without OpenGL it shows nothing.
class SceneView : public QQuickFramebufferObject {
    Q_OBJECT

public:
    explicit SceneView(QQuickItem* parent = nullptr);

    Renderer* createRenderer() const override;

private:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
};

}  // namespace zovu::engine
