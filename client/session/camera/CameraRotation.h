#pragma once

#include "client/session/camera/PlayerFollowCamera.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

class LocalInput;
class PlayerAnimationView;

/// Turns and zooms the follow camera by the player's look input, through the view's child "CameraTarget". It is idle
/// until the local player's view calls `TakeCamera`. Angles are in degrees.
class CameraRotation : public engine::Component {
public:
    struct Settings {
        float TopClamp = 70;
        float BottomClamp = -30;
        float StartPitch = 30;
        /// How far the view turns by itself in a sixtieth of a second, while the stick is pushed ahead and aside.
        float CameraHorizontalMovementSpeed = 0.8f;
        float CameraLerpSpeed = 5;
        /// For a kart: how briskly, per second, the view swings in behind it. Such a view passes through barriers.
        float ChaseRate = 0;
        float MinZoomDistance = 1.5f;
        float MaxZoomDistance = 10;
        float ZoomSpeed = 2;
        ZOVU_RECORD(Settings, TopClamp, BottomClamp, StartPitch, CameraHorizontalMovementSpeed, CameraLerpSpeed,
                    ChaseRate, MinZoomDistance, MaxZoomDistance, ZoomSpeed)
    };

    explicit CameraRotation(const Settings& settings) : settings_(settings), pitch_(settings.StartPitch) {}

    /// Has the follow camera follow this view, from behind.
    void TakeCamera();
    void SetYRotation(float yaw) { yaw_ = yaw; }
    float Yaw() const { return yaw_; }
    float Pitch() const { return pitch_; }

private:
    void OnLateUpdate() override;
    int UpdateOrder() const override { return PlayerFollowCamera::kUpdateOrder - 1; }

    void Look();
    void TurnWithTheStick();
    void Chase();
    void Zoom();

    Settings settings_;
    engine::SceneObject* lookTarget_ = nullptr;
    PlayerFollowCamera* camera_ = nullptr;
    const LocalInput* input_ = nullptr;
    const PlayerAnimationView* animation_ = nullptr;
    float yaw_ = 0;
    float pitch_;
    float turnSpeed_ = 0;
};

}  // namespace zovu::client
