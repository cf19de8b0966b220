#pragma once

#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// The band of camera distances, in metres, within which a label is shown.
struct OptimizeConfig {
    float MinDistanceToBeVisible = 0;
    float MaxDistanceToBeVisible = 30;
    float FadeDuration = 0.5f;
    ZOVU_RECORD(OptimizeConfig, MinDistanceToBeVisible, MaxDistanceToBeVisible, FadeDuration)

    bool Covers(float distance) const {
        return MinDistanceToBeVisible <= distance && distance <= MaxDistanceToBeVisible;
    }
};

}  // namespace zovu::client
