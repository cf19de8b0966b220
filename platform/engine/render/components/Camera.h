#pragma once

#include "platform/engine/render/components/RenderTexture.h"
#include "platform/engine/render/draw/DrawList.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/collision/Ray.h"

namespace zovu::engine {

/// Looks along its object's +Z at the drawables of its stage, for the screen or for a texture.
class Camera : public Component {
public:
    struct Settings {
        float FieldOfView = 60;  // degrees, from the top of the picture to the bottom
        float Near = 0.2f;
        float Far = 900;
        ZOVU_RECORD(Settings, FieldOfView, Near, Far)
    };

    Camera() = default;
    explicit Camera(const Settings& settings) : Lens(settings) {}

    /// The camera that the screen shows: the newest enabled one without a target. Null when there is none.
    static Camera* Main();

    /// The size of the item that shows the main camera, in its own units; 1280 by 720 until there is one.
    static QSizeF ScreenSize();
    static void SetScreenSize(QSizeF size);

    /// While the camera is enabled it draws into the target, some thirty times a second.
    RenderTexture* Target() const { return target_; }
    void SetTarget(RenderTexture* target) { target_ = target; }

    /// Of the size of the target or the screen.
    Viewpoint View() const;

    /// What the camera is about: whatever stands between it and this point is drawn see-through.
    std::optional<QVector3D> Subject;

    /// From the top left corner in x and y; in z the metres ahead, which are negative behind the camera.
    QVector3D WorldToScreen(QVector3D point) const { return View().WorldToScreen(point); }
    Ray ScreenToRay(QPointF point) const { return {Object().Position(), View().ScreenToDirection(point)}; }

    /// What the camera sees now, for a picture of so many pixels.
    DrawList Capture(QSizeF pixels, float pixelError = DrawList::kFinePixelError) const;

    Settings Lens;

private:
    int UpdateOrder() const override;
    void OnLateUpdate() override;

    QPointer<RenderTexture> target_;
    double nextPictureTime_ = 0;
};

}  // namespace zovu::engine
