#pragma once

namespace zovu::client {

/// Applies the three volumes, each from 0 (silence) to 1.
struct AudioController {
    static void SetMasterVolume(float volume);
    static void SetMusicVolume(float volume);
    static void SetSFXVolume(float volume);
    static void SetMixerSettings(float master, float music, float effects);

    /// Applies the stored settings.
    static void Initialize();
};

}  // namespace zovu::client
