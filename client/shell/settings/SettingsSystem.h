#pragma once

#include "platform/engine/storage/Record.h"

namespace zovu::client {

struct ControlSettings {
    float SensitivityX = 1;
    float SensitivityY = 1;
    bool InvertX = false;
    bool InvertY = false;
    ZOVU_RECORD(ControlSettings, SensitivityX, SensitivityY, InvertX, InvertY)

    void SetSensitivity(float sensitivity) { SensitivityX = SensitivityY = sensitivity; }
};

/// Each from 0 to 1.
struct AudioSettings {
    float MasterVolume = 1;
    float MusicVolume = 0.3f;
    float SFXVolume = 1;
    ZOVU_RECORD(AudioSettings, MasterVolume, MusicVolume, SFXVolume)
};

struct StatsSettings {
    bool ShowFPS = false;
    bool ShowRAM = false;
    bool ShowAudio = false;
    bool ShowAdvanced = false;
    ZOVU_RECORD(StatsSettings, ShowFPS, ShowRAM, ShowAudio, ShowAdvanced)
};

struct NicknamesSettings {
    bool IsVisible = true;
    ZOVU_RECORD(NicknamesSettings, IsVisible)
};

/// The one place that maps the player's settings to preferences. What was never stored has its record's default.
class SettingsSystem {
public:
    static ControlSettings GetControlSettings();
    static AudioSettings GetAudioSettings();
    static StatsSettings GetStatsSettings();
    static NicknamesSettings GetNicknamesSettings();

    static void SaveControlSettings(const ControlSettings& settings);
    static void SaveAudioSettings(const AudioSettings& settings);
    static void SaveNicknamesSettings(const NicknamesSettings& settings);

    /// Unlike the others, starts no cloud save.
    static void SaveStatsSettings(const StatsSettings& settings);
};

}  // namespace zovu::client
