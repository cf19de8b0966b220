#pragma once

#include "client/shell/audio/AudioSourcePool.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// The hum of the kart whose view it is part of, which rises with the revs.
class KartEngineSound final : public AudioSourcePool {
public:
    struct Settings {
        QString Clip;
        float Volume = 1;
        float MinEnginePitch = 0.25f;  ///< at a standstill of the engine
        float RPMFactor = 0.25f;       ///< added to it at the rev limit
        ZOVU_RECORD(Settings, Clip, Volume, MinEnginePitch, RPMFactor)
    };

    explicit KartEngineSound(Settings settings) : settings_(std::move(settings)) {}

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Settings settings_;
    engine::AudioSource* source_ = nullptr;
};

}  // namespace zovu::client
