#pragma once

#include <QString>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// A sound at its object that is a little different every time.
class AudioPitchPlayer : public engine::Component {
public:
    struct Settings {
        QString Clip;
        float MinPitch = 1;
        float MaxPitch = 1;
        ZOVU_RECORD(Settings, Clip, MinPitch, MaxPitch)
    };

    explicit AudioPitchPlayer(Settings settings) : settings_(std::move(settings)) {}

    /// Does nothing on an inactive object.
    void Play();

private:
    Settings settings_;
    engine::AudioSource* source_ = nullptr;
};

}  // namespace zovu::client
