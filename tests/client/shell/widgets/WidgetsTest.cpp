/*
 * Checks two widgets: one shifts a perspective camera to keep a target in view on a narrow window,
 * the other runs an alpha curve on a view, once or in a loop.
 */
#include <QSignalSpy>

#include "client/shell/currency/UICurrency.h"
#include "client/shell/widgets/AlignPerspectiveCameraLeft.h"
#include "client/shell/widgets/SpriteAlphaController.h"
#include "platform/engine/render/components/Camera.h"
#include "tests/client/support/ClientTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using WidgetsTest = ClientTest;

TEST_F(WidgetsTest, OnlyANarrowScreenMovesTheCameraToItsTarget) {
    const QVector3D target(-2, 1, 6);
    SceneObject::Create("Edge").SetPosition(target);
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.Object().SetRotation(Euler(10, 20, 0));
    camera.Object().Add<AlignPerspectiveCameraLeft>(AlignPerspectiveCameraLeft::Settings{.Target = "Edge"});

    ResizeWindow({640, 480});
    // At 4:3 the camera moves until the target lies on the left edge, x = 0. At 16:9, below, it is
    // back at the origin.
    EXPECT_NEAR(camera.WorldToScreen(target).x(), 0, 0.1);
    ResizeWindow({1280, 720});
    EXPECT_LT(camera.Object().Position().length(), 1e-4);
}

TEST_F(WidgetsTest, AnAlphaCurvePlaysOnceOrLoopsWithoutAGap) {
    for (const bool loop : {false, true}) {
        auto& view = SceneObject::Create("Pulse").Add<UICurrency>();
        auto& alpha = view.Object().Add<SpriteAlphaController>(SpriteAlphaController::Settings{.Loop = loop});
        const QSignalSpy completed(&alpha, &SpriteAlphaController::OnAnimationComplete);
        Advance(0.5);
        EXPECT_NEAR(view.Alpha(), 0.5, 0.01);
        Advance(0.5);
        // After one second the single run rests at 1 and reports its end once, while the loop has
        // already begun again at 0 and reports nothing.
        EXPECT_EQ(view.Alpha(), loop ? 0 : 1);
        EXPECT_EQ(alpha.IsAnimating(), loop);
        EXPECT_EQ(completed.count(), loop ? 0 : 1);
    }
}

}  // namespace
}  // namespace zovu::client
