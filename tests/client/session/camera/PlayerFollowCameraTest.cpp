#include <gmock/gmock.h>

#include "client/session/camera/PlayerFollowCamera.h"
#include "tests/client/support/MatchTest.h"

namespace zovu::client {

namespace {

using PlayerFollowCameraTest = MatchTest;

TEST_F(PlayerFollowCameraTest, StaysOnThePlayersSideOfWhatCanBeSeen) {
    PlayYard(R"({"Position": [10, 5, -2], "Box": [8, 10, 0.2], "Look": "Red"},
                {"Position": [-10, 5, -2], "Box": [8, 10, 0.2]},
                {"Position": [20, 2, 0], "Box": [8, 0.2, 30], "Look": "Red"})");
    PlayerFollowCamera& camera = *PlayerFollowCamera::Instance();
    const auto eyeAt = [&](const QVector3D& player) {
        Teleport(player, 0);
        Advance(1);
        return camera.Object().Position();
    };

    Teleport({10, 0, 0}, 0);
    EXPECT_GT(camera.Object().Position().z(), -1.7) << "at once";
    EXPECT_GT(eyeAt({10, 0, -1.54f}).z(), -1.7) << "with the back to the wall";
    EXPECT_LT(eyeAt({20, 0, 0}).y(), 1.7) << "under a low ceiling";
    EXPECT_LT(eyeAt({-10, 0, 0}).z(), -5) << "an invisible wall";
    camera.ToggleDefaultLayerCollision(false);
    EXPECT_LT(eyeAt({10, 0, 0}).z(), -5);
}

}  // namespace
}  // namespace zovu::client
