/*
 * Checks where the follow camera ends up beside walls, in corners and under ceilings, and what it
 * lets the player see through. Each case teleports the player with a given yaw, usually gives the
 * camera time to settle, and then measures its position or the pieces drawn in a captured frame.
 * With yaw 0 the camera stands on the negative z side of the player, so obstacles for that view
 * have a negative z.
 */
#include <gmock/gmock.h>

#include "client/session/camera/PlayerFollowCamera.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/render/model/Model.h"
#include "tests/client/support/MatchTest.h"

namespace zovu::client {

namespace {

using PlayerFollowCameraTest = MatchTest;

TEST_F(PlayerFollowCameraTest, StaysOnThePlayersSideOfWhatCanBeSeen) {
    // The face of the first wall is at z = -2 + 0.1 = -1.9, and the underside of the ceiling at y
    // = 1.9; the limits of 1.7 below keep the eye 0.2 clear of both. The second wall has no Look,
    // so it must not hold the camera back.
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
    // Read without any time passing, so a teleport may not leave the camera behind the wall even
    // for a moment.
    EXPECT_GT(camera.Object().Position().z(), -1.7) << "at once";
    EXPECT_GT(eyeAt({10, 0, -1.54f}).z(), -1.7) << "with the back to the wall";
    EXPECT_LT(eyeAt({20, 0, 0}).y(), 1.7) << "under a low ceiling";
    EXPECT_LT(eyeAt({-10, 0, 0}).z(), -5) << "an invisible wall";
    camera.ToggleDefaultLayerCollision(false);
    EXPECT_LT(eyeAt({10, 0, 0}).z(), -5);
}

TEST_F(PlayerFollowCameraTest, NeverComesInsideItsCharacter) {
    PlayYard(R"({"Position": [10, 5, -2], "Box": [8, 10, 0.2], "Look": "Red"},
                {"Position": [6, 5, 2], "Box": [0.2, 10, 8], "Look": "Red"},
                {"Position": [-10, 3, 0], "Box": [0.2, 6, 8], "Look": "Red"})");
    PlayerFollowCamera& camera = *PlayerFollowCamera::Instance();
    struct Case {
        const char* where;
        QVector3D player;
        float yaw;
    };
    for (const auto& [where, player, yaw] :
         {Case{"with the back to the wall", {10, 0, -1.54f}, 0}, Case{"in a corner", {6.55f, 0, -1.54f}, 45},
          Case{"sideways along a wall", {-9.55f, 0, 0}, 90}}) {
        SCOPED_TRACE(where);
        Teleport(player, yaw);
        Advance(1);
        // The walls leave less than half a unit behind the player, as in the first case, where
        // -1.54 is 0.36 from the face at -1.9. The camera has to find its 1.2 in another
        // direction.
        EXPECT_GE(camera.Object().Position().distanceToPoint(camera.Focus()), 1.2f);
        const QVector3D toFocus = (camera.Focus() - camera.Object().Position()).normalized();
        // A dot product of 0.99 allows about 8 degrees between the view and the direction to the
        // player.
        EXPECT_GT(QVector3D::dotProduct(camera.Object().Forward(), toFocus), 0.99f) << "it looks at the player";
    }
}

TEST_F(PlayerFollowCameraTest, WhatStandsBetweenItAndThePlayerIsSeeThrough) {
    // Without a collider the crate cannot push the camera forward, so it stays in the line of
    // sight and has to fade.
    PlayYard(
        R"({"Name": "Crate", "Position": [0, 3.4, -2.8], "Box": [1.2, 1.2, 1.2], "Collider": false, "Look": "Red"})");
    const PlayerFollowCamera& follow = *PlayerFollowCamera::Instance();
    const auto opacities = [&](float yaw) {
        Teleport({0, 0, 0}, yaw);
        Advance(1);
        // The crate starts at -1, which stays if no piece matches it; the player starts at 1, so
        // min can only lower it to its most transparent piece.
        std::pair<float, float> crateAndPlayer{-1, 1};
        const auto capture = engine::Camera::Main()->Capture({1280, 720});
        for (const engine::PieceDraw& draw : capture.Pieces()) {
            const engine::BoundingBox bounds = draw.Piece->Bounds.Mapped(draw.Instance.Transform);
            // Distance 0 means that the crate's centre lies within the bounds. The radius keeps
            // out large pieces whose bounds hold that point too; the crate's own is about 1.04.
            if (bounds.DistanceTo({0, 3.4f, -2.8f}) == 0 && bounds.Radius() < 3)
                crateAndPlayer.first = draw.Instance.Look.Opacity;
            if (bounds.DistanceTo(Player().Object().Position() + QVector3D(0, 0.8f, 0)) < 0.6f)
                crateAndPlayer.second = std::min(crateAndPlayer.second, draw.Instance.Look.Opacity);
        }
        return crateAndPlayer;
    };
    const auto [behind, player] = opacities(0);
    ASSERT_GT(follow.Object().Position().distanceToPoint(follow.Focus()), 4) << "the crate is no wall";
    EXPECT_LT(behind, 0.5f);
    EXPECT_EQ(player, 1) << "the player itself stays solid";
    // Turned by 180 degrees, the camera looks from the other side and the crate is behind the
    // player.
    EXPECT_EQ(opacities(180).first, 1) << "in front of the player, it is seen as it is";
}

}  // namespace
}  // namespace zovu::client
