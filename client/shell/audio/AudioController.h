#pragma once

#include "platform/engine/scene/Component.h"

namespace zovu::client {

/// Applies the three volumes, each from 0 (silence) to 1. As a component it applies the stored ones when it starts.
class AudioController : public engine::Component {
public:
    static void SetMasterVolume(float volume);
    static void SetMusicVolume(float volume);
    static void SetSFXVolume(float volume);
    static void SetMixerSettings(float master, float music, float effects);

    /// Applies the stored settings.
    static void Initialize();

protected:
    void OnStart() override { Initialize(); }
};

}  // namespace zovu::client
