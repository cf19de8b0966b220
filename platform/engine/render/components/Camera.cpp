/*
 * Gathers the enabled drawables of a camera's own stage into a DrawList, under the Atmosphere of
 * that stage. A camera with a target renders such a list offscreen from its late update and stores
 * the picture there. One without a target is a candidate for Main and takes its size from the
 * shared screen size.
 */
#include "platform/engine/render/components/Camera.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/render/components/Atmosphere.h"
#include "platform/engine/render/components/Drawable.h"
#include "platform/engine/render/gl/OffscreenRenderer.h"
#include "platform/engine/scene/World.h"

namespace zovu::engine {
namespace {

struct Screen : Singleton<Screen> {
    QSizeF Size{1280, 720};
};

Environment EnvironmentOf(const RenderStage* stage) {
    Environment environment = stage ? Environment::Studio() : Environment();
    for (const Atmosphere* atmosphere : FindComponents<Atmosphere>()) {
        // There is no early exit: each match replaces the one before, so the last in the list
        // wins.
        if (atmosphere->IsEnabled() && RenderStage::Of(*atmosphere) == stage) environment = atmosphere->Surroundings;
    }
    return environment;
}

}  // namespace

Camera* Camera::Main() {
    Camera* newest = nullptr;
    for (Camera* camera : FindComponents<Camera>()) {
        // The target is a QPointer, so a camera whose texture has been deleted counts for the
        // screen again.
        if (camera->IsActiveAndEnabled() && !camera->target_) newest = camera;
    }
    return newest;
}

QSizeF Camera::ScreenSize() {
    return Screen::Instance().Size;
}

void Camera::SetScreenSize(QSizeF size) {
    // A size with a side of zero or less is dropped and the last usable one stays.
    if (!size.isEmpty()) Screen::Instance().Size = size;
}

Viewpoint Camera::View() const {
    return {Object().Position(),
            Object().Rotation(),
            Lens.FieldOfView,
            Lens.Near,
            Lens.Far,
            target_ ? QSizeF(target_->Size()) : ScreenSize(),
            Subject};
}

DrawList Camera::Capture(QSizeF pixels, float pixelError) const {
    Viewpoint viewpoint = View();
    viewpoint.Size = pixels;
    const RenderStage* stage = RenderStage::Of(*this);
    DrawList list(viewpoint, EnvironmentOf(stage), Time::Now(), pixelError);
    for (Drawable* drawable : FindComponents<Drawable>()) {
        if (drawable->IsActiveAndEnabled() && drawable->Stage() == stage) drawable->AddTo(list);
    }
    return list;
}

int Camera::UpdateOrder() const {
    // After everything else, so that a picture shows where the other components have put things in
    // this frame.
    return std::numeric_limits<int>::max();
}

void Camera::OnLateUpdate() {
    constexpr double kPictureInterval = 0.03;
    if (!target_ || Time::RealNow() < nextPictureTime_ || !OffscreenRenderer::Instance().IsAvailable()) return;
    // Moved on only when a picture is drawn, so while the renderer is unavailable each update
    // tries again.
    nextPictureTime_ = Time::RealNow() + kPictureInterval;
    target_->SetImage(OffscreenRenderer::Instance().Render(Capture(target_->Size())));
}

}  // namespace zovu::engine
