#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// Plays the effect on its object only near the camera.
class ParticleOptimizer : public engine::Component {
public:
    struct Settings {
        float CheckInterval = 1;
        float MaxDistance = 50;
        ZOVU_RECORD(Settings, CheckInterval, MaxDistance)
    };

    explicit ParticleOptimizer(const Settings& settings) : settings_(settings) {}

private:
    void OnEnable() override { Watch(); }
    engine::Routine Watch();

    Settings settings_;
};

}  // namespace zovu::client
