#pragma once

#include <array>
#include <functional>

#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/storage/Record.h"

namespace zovu::engine {

class SceneObject;

/// Music and effects both pass through the master bus.
enum class AudioBus { Master, Music, Effects };
BOOST_DESCRIBE_ENUM(AudioBus, Master, Music, Effects)

/// The application's sound output, its buses and its clips. Silent unless it was provided with another output.
class AudioMixer : public Singleton<AudioMixer> {
public:
    explicit AudioMixer(AudioOutput output = AudioOutput::Silent) : device_(output) {}

    /// A factor on the amplitude, from 0 (silence) to 1.
    void SetVolume(AudioBus bus, float volume);
    float Volume(AudioBus bus) const { return volumes_[static_cast<int>(bus)]; }

    /// The bus's volume after the master bus.
    float Gain(AudioBus bus) const;

    /// The recipe content/sounds/<name>.json, read once. A bad one logs an error and is null.
    AudioClip Clip(const QString& name);

    /// Names the object that hears spatial sounds. While there is none, they are heard everywhere.
    void SetListener(std::function<const SceneObject*()> listener) { listener_ = std::move(listener); }
    const SceneObject* Listener() const { return listener_ ? listener_() : nullptr; }

    AudioDevice& Device() { return device_; }

private:
    AudioDevice device_;
    std::array<float, 3> volumes_{1, 1, 1};
    std::map<QString, AudioClip> clips_;
    std::function<const SceneObject*()> listener_;
};

}  // namespace zovu::engine
