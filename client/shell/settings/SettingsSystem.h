#pragma once

namespace zovu::client {

struct ControlSettings {
    float SensitivityX = 1;
    float SensitivityY = 1;
    bool InvertX = false;
    bool InvertY = false;

    void SetSensitivity(float sensitivity) { SensitivityX = SensitivityY = sensitivity; }
};

/// Each from 0 to 1.
struct AudioSettings {
    float MasterVolume = 1;
    float MusicVolume = 0.3f;
    float SFXVolume = 1;
};

struct StatsSettings {
    bool ShowFPS = false;
    bool ShowRAM = false;
    bool ShowAudio = false;
    bool ShowAdvanced = false;
};

struct NicknamesSettings {
    bool IsVisible = true;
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
