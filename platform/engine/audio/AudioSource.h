#pragma once

#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/scene/Component.h"

namespace zovu::engine {

/// Plays one clip at a time. It keeps time by the application's clock, so it behaves the same without a device.
/// Changes to its fields are heard from the end of the frame.
class AudioSource : public Component {
public:
    AudioClip Clip;
    AudioBus Bus = AudioBus::Effects;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;

    /// Heard from its object's position, and fading linearly between the two distances.
    bool Spatial = false;
    float MinDistance = 1;
    float MaxDistance = 25;

    /// Starts the clip from its beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return remaining_ > 0; }

    /// Takes effect at once, since a paused application may run no more frames.
    void SetMuted(bool muted);

protected:
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    AudioDevice::VoiceSettings CurrentSettings() const;

    AudioDevice::Voice voice_ = 0;
    double remaining_ = 0;  // Seconds of the clip.
    bool muted_ = false;
};

}  // namespace zovu::engine
