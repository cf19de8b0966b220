#pragma once

#include "platform/engine/async/Ease.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// The stretch of the loading bar that one stage fills.
struct ProgressBand {
    float Start = 0;
    float End = 1;

    float At(float fraction) const { return engine::LerpUnclamped(Start, End, fraction); }
    ZOVU_RECORD(ProgressBand, Start, End)
};

/// The pace of a staged load. Times are in seconds.
struct LoadingSettings {
    bool EnableDebugLogs = true;
    float MaxLoadingTime = 15;  // from the start of the background load
    float AdditionalWaitTime = 0.5f;
    float FinalAnimationStep = 0.025f;
    float FinalAnimationDelay = 0.01f;
    float FinalDelayTime = 0.1f;

    ProgressBand SystemsInitProgress{0, 0.3f};
    ProgressBand SceneLoadProgress{0.3f, 0.7f};
    ProgressBand AdditionalWaitProgress{0.7f, 0.85f};
    ProgressBand PostInitProgress{0.85f, 0.95f};
    ProgressBand FinalAnimation{0.95f, 1};

    float ProgressbarAnimationDuration = 0.3f;
    engine::Ease ProgressbarAnimationEase = engine::Ease::OutQuart;

    ZOVU_RECORD(LoadingSettings, EnableDebugLogs, MaxLoadingTime, AdditionalWaitTime, FinalAnimationStep,
                FinalAnimationDelay, FinalDelayTime, SystemsInitProgress, SceneLoadProgress, AdditionalWaitProgress,
                PostInitProgress, FinalAnimation, ProgressbarAnimationDuration, ProgressbarAnimationEase)
};

}  // namespace zovu::client
