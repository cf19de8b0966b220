/*
 * Reframes the camera when the screen's aspect ratio changes: it first takes back the earlier
 * shift, then measures a new one if the screen is narrow.
 */
#include "client/shell/widgets/AlignPerspectiveCameraLeft.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/render/components/Camera.h"

namespace zovu::client {

using namespace engine;

void AlignPerspectiveCameraLeft::OnUpdate() {
    const QSizeF screen = Camera::ScreenSize();
    const auto ratio = static_cast<float>(screen.width() / screen.height());
    // The stored ratio starts at 0, so the first update gets past this.
    if (std::exchange(previousAspectRatio_, ratio) == ratio) return;

    // A window that is made wide again gets its own framing back.
    Object().SetPosition(Object().Position() - Object().Right() * std::exchange(shift_, 0));
    if (ratio < settings_.AspectRatioThreshold) Align();
}

void AlignPerspectiveCameraLeft::Align() {
    const SceneObject* target = Object().Scene().Find(settings_.Target);
    // The old shift is already undone here, so without a target the camera keeps its own framing.
    if (!target) return Log::Error("[AlignPerspectiveCameraLeft] Target is not assigned!");
    const Viewpoint view = Object().Require<Camera>().View();
    const QVector3D onScreen = view.WorldToScreen(target->Position());
    // Turns the target's distance from the left edge into metres at its depth: 200 pixels at depth
    // 5, with 1000 pixels per metre, give a shift of 1.
    shift_ = onScreen.x() * onScreen.z() / view.PixelsPerMetre();
    Object().SetPosition(Object().Position() + Object().Right() * shift_);
}

}  // namespace zovu::client
