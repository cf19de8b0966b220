/*
 * Moves the settings records to and from the preferences. A `ForEachKey` overload lists the keys
 * of one record and hands each, with its field, to a visitor; as `Reader` and `Writer` share that
 * list, loading and saving cannot disagree on a key. `Read` fills a fresh record, `Write` sets the
 * values, and the save functions then choose how they are saved.
 */
#include "client/shell/settings/SettingsSystem.h"

#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/storage/Preferences.h"

namespace zovu::client {
namespace {

using namespace engine;

// A field added to a record is neither loaded nor saved until it is listed in its overload, and
// changing a key abandons the value stored under the old one.
void ForEachKey(ControlSettings& settings, auto visit) {
    visit("Settings_SensitivityX", settings.SensitivityX);
    visit("Settings_SensitivityY", settings.SensitivityY);
    visit("Settings_SensitivityInvertX", settings.InvertX);
    visit("Settings_SensitivityInvertY", settings.InvertY);
}

void ForEachKey(AudioSettings& settings, auto visit) {
    visit("Settings_MasterVolume", settings.MasterVolume);
    visit("Settings_MusicVolume", settings.MusicVolume);
    visit("Settings_SFXVolume", settings.SFXVolume);
}

void ForEachKey(StatsSettings& settings, auto visit) {
    visit("Settings_Stats_ShowFPS", settings.ShowFPS);
    visit("Settings_Stats_ShowRAM", settings.ShowRAM);
    visit("Settings_Stats_ShowAudio", settings.ShowAudio);
    visit("Settings_Stats_ShowAdvanced", settings.ShowAdvanced);
}

void ForEachKey(NicknamesSettings& settings, auto visit) {
    visit("Nicknames_IsVisible", settings.IsVisible);
}

struct Reader {
    // The field's present value is the fallback, so a key that was never saved keeps the record's
    // own default.
    void operator()(const char* key, float& value) const { value = PrefsManager::GetFloat(key, value); }
    // Any number but 0 is true here: a stored 2 gives true, where `PrefsManager::GetBool` gives
    // false.
    void operator()(const char* key, bool& value) const { value = PrefsManager::GetInt(key, value) != 0; }
};

struct Writer {
    void operator()(const char* key, float value) const { PrefsManager::SetFloat(key, value); }
    void operator()(const char* key, bool value) const { PrefsManager::SetBool(key, value); }
};

template <class Record>
Record Read() {
    Record settings;
    ForEachKey(settings, Reader());
    return settings;
}

// Takes a copy, because `ForEachKey` needs a mutable record and the callers hold const ones.
void Write(auto settings) {
    ForEachKey(settings, Writer());
}

}  // namespace

ControlSettings SettingsSystem::GetControlSettings() {
    return Read<ControlSettings>();
}

AudioSettings SettingsSystem::GetAudioSettings() {
    return Read<AudioSettings>();
}

StatsSettings SettingsSystem::GetStatsSettings() {
    return Read<StatsSettings>();
}

NicknamesSettings SettingsSystem::GetNicknamesSettings() {
    return Read<NicknamesSettings>();
}

void SettingsSystem::SaveControlSettings(const ControlSettings& settings) {
    Write(settings);
    PrefsManager::Save();
}

void SettingsSystem::SaveAudioSettings(const AudioSettings& settings) {
    Write(settings);
    PrefsManager::Save();
}

void SettingsSystem::SaveNicknamesSettings(const NicknamesSettings& settings) {
    Write(settings);
    PrefsManager::Save();
}

void SettingsSystem::SaveStatsSettings(const StatsSettings& settings) {
    Write(settings);
    // Goes to the preferences directly, so this save notes no revision, requests no upload and
    // does not wait for an open `SaveBatch`.
    App().Get<Preferences>().Save();
}

}  // namespace zovu::client
