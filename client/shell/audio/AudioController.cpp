/*
 * Maps the game's volume settings to the mixer's buses; the setters change the mixer alone and
 * store nothing.
 */
#include "client/shell/audio/AudioController.h"

#include "client/shell/settings/SettingsSystem.h"
#include "platform/engine/audio/AudioMixer.h"

namespace zovu::client {

using namespace engine;

void AudioController::SetMasterVolume(float volume) {
    AudioMixer::Instance().SetVolume(AudioBus::Master, volume);
}
void AudioController::SetMusicVolume(float volume) {
    AudioMixer::Instance().SetVolume(AudioBus::Music, volume);
}
void AudioController::SetSFXVolume(float volume) {
    AudioMixer::Instance().SetVolume(AudioBus::Effects, volume);
}

// All three arguments are floats, so swapped ones still compile.
void AudioController::SetMixerSettings(float master, float music, float effects) {
    SetMasterVolume(master);
    SetMusicVolume(music);
    SetSFXVolume(effects);
}

void AudioController::Initialize() {
    // Takes the settings as they are at this moment; a later change needs another call to reach
    // the mixer.
    const AudioSettings audio = SettingsSystem::GetAudioSettings();
    SetMixerSettings(audio.MasterVolume, audio.MusicVolume, audio.SFXVolume);
}

}  // namespace zovu::client
