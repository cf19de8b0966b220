#pragma once

#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// Spins its object about its own Z axis while it is enabled.
class InfiniteRotation : public engine::Component {
public:
    struct Settings {
        float Duration = 8;  // seconds a turn
        ZOVU_RECORD(Settings, Duration)
    };

    explicit InfiniteRotation(Settings settings) : settings_(settings) {}

private:
    void OnUpdate() override {
        if (settings_.Duration <= 0) return;
        const float degrees = 360 * engine::Time::Delta() / settings_.Duration;
        Object().SetLocalRotation((Object().LocalRotation() * engine::Euler(0, 0, degrees)).normalized());
    }

    Settings settings_;
};

}  // namespace zovu::client
