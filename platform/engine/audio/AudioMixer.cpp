/*
 * Holds the bus volumes that scale each source's gain, and a cache by name of the clips loaded
 * from JSON recipes.
 */
#include "platform/engine/audio/AudioMixer.h"

#include "platform/engine/audio/SoundRecipe.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Content.h"

namespace zovu::engine {

void AudioMixer::SetVolume(AudioBus bus, float volume) {
    volumes_[static_cast<int>(bus)] = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::Gain(AudioBus bus) const {
    return Volume(AudioBus::Master) * (bus == AudioBus::Master ? 1 : Volume(bus));
}

AudioClip AudioMixer::Clip(const QString& name) {
    // The entry exists before loading starts, so a recipe that throws JsonError stays cached as
    // null and is neither read nor logged again.
    const auto [entry, isNew] = clips_.try_emplace(name);
    if (!isNew) return entry->second;
    try {
        entry->second = std::make_shared<SoundRecipe>(LoadContent<SoundRecipe>("sounds/" + name + ".json"));
    } catch (const JsonError& error) {
        Log::Error("[AudioMixer] {}", error.what());
    }
    return entry->second;
}

}  // namespace zovu::engine
