/*
 * Yaws the object on each late update, so the angle follows changes of the view's width.
 */
#include "client/skins/MenuCamera.h"

#include <QtMath>

#include "platform/engine/render/components/Camera.h"

namespace zovu::client {

using namespace engine;

void MenuCamera::OnLateUpdate() {
    constexpr float kPlaceFromLeft = 0.33f;
    // A place 0.33 from the left lies 0.34 of the half width off centre; a half width of 1 gives
    // atan(0.34), about 18.8 degrees.
    const float halfWidth = Object().Require<Camera>().View().HalfExtent().x();
    Object().SetLocalRotation(Euler(0, qRadiansToDegrees(std::atan(halfWidth * (1 - 2 * kPlaceFromLeft))), 0));
}

}  // namespace zovu::client
