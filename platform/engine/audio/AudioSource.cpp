/*
 * Drives one device voice for a source, while a separate countdown in remaining_ decides whether
 * the source counts as playing. Each late update of a playing source sends freshly computed
 * settings to the voice, which is how changed fields reach the device.
 */
#include "platform/engine/audio/AudioSource.h"

#include "platform/engine/audio/SoundRecipe.h"
#include "platform/engine/core/Time.h"

namespace zovu::engine {

void AudioSource::Play() {
    Stop();
    if (!Clip || !IsActiveAndEnabled()) return;
    remaining_ = Clip->Duration();
    voice_ = AudioMixer::Instance().Device().Start(Clip, CurrentSettings());
}

void AudioSource::Stop() {
    remaining_ = 0;
    // The exchange clears voice_ as it hands the handle over, so a second Stop does not stop the
    // same voice again.
    if (voice_ != 0) AudioMixer::Instance().Device().Stop(std::exchange(voice_, 0));
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    AudioMixer::Instance().Device().Adjust(voice_, CurrentSettings());
}

void AudioSource::OnLateUpdate() {
    // The countdown is in seconds of the clip, so a 3-second clip at Pitch 1.5 ends after 2 real
    // seconds. A looping one keeps its full count until Stop.
    if (!IsPlaying()) return;
    // The voice is left to end by itself: the device runs a little behind this clock.
    if (!Loop) remaining_ -= Time::RealDelta() * Pitch;
    if (voice_ != 0) AudioMixer::Instance().Device().Adjust(voice_, CurrentSettings());
}

AudioDevice::VoiceSettings AudioSource::CurrentSettings() const {
    const AudioMixer& mixer = AudioMixer::Instance();
    AudioDevice::VoiceSettings settings{.Gain = muted_ ? 0 : Volume * mixer.Gain(Bus),
                                        .Pitch = Pitch,
                                        .Loop = Loop,
                                        .MinDistance = MinDistance,
                                        .MaxDistance = MaxDistance};
    if (const SceneObject* listener = Spatial ? mixer.Listener() : nullptr) {
        // Undoing the listener's rotation expresses the offset in the listener's own axes.
        settings.Position = listener->Rotation().conjugated() * (Object().Position() - listener->Position());
    }
    return settings;
}

}  // namespace zovu::engine
