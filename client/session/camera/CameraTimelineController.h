#pragma once

#include <optional>

#include "client/session/camera/PlayerFollowCamera.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// The level's intro: the camera circles over the map and swoops down behind the player. A tap, a click or a step
/// cuts it short. The controls and the player's readiness wait for it.
class CameraTimelineController : public engine::Component, public engine::SceneSingleton<CameraTimelineController> {
    Q_OBJECT

public:
    struct Settings {
        /// 0 for no intro.
        float Seconds = 4.5f;
        /// What it first looks at, and from how far. By default all of the map's solids.
        std::optional<QVector3D> Focus;
        std::optional<float> Distance;
        /// Degrees: the direction in which it first looks, and how far it circles.
        float Yaw = -70;
        float Pitch = 32;
        float Turn = 60;
        ZOVU_RECORD(Settings, Seconds, Focus, Distance, Yaw, Pitch, Turn)
    };

    explicit CameraTimelineController(const Settings& settings) : settings_(settings) {}

    bool IsPlaying() const { return isPlaying_; }
    void StopAnimation();

signals:
    void OnAnimationStarted();
    void OnAnimationStopped();
    void OnAnimationEnded();
    /// After either of those two.
    void OnAnimationOver();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    int UpdateOrder() const override { return PlayerFollowCamera::kUpdateOrder + 1; }

    void PlayAnimation();
    void AnimationEnded();

    Settings settings_;
    PlayerFollowCamera* camera_ = nullptr;
    bool isPlaying_ = false;
    float progress_ = 1;  // of the flight, which a stop hurries to its end
};

}  // namespace zovu::client
