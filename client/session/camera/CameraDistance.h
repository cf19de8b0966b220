#pragma once

#include "client/session/camera/PlayerFollowCamera.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// Lets a scene choose how far behind the player the camera stays.
class CameraDistance : public engine::Component {
public:
    struct Settings {
        float Metres = 0;
        ZOVU_RECORD(Settings, Metres)
    };

    explicit CameraDistance(const Settings& settings) : settings_(settings) {}

private:
    void OnCreate() override { PlayerFollowCamera::Instance()->Distance = settings_.Metres; }

    Settings settings_;
};

}  // namespace zovu::client
