/*
 * Holds the sound table as a record, which AudioManager loads from a JSON file and searches by
 * type to set up a source.
 */
#pragma once

#include <algorithm>

#include "client/shell/audio/SoundType.h"
#include "platform/engine/audio/AudioMixer.h"

namespace zovu::client {

/// What each SoundType sounds like.
struct AudioLibrary {
    static constexpr const char* kPath = "resources/AudioLibrary.json";

    struct Sound {
        SoundType Type = SoundType::None;
        QString Clip;
        engine::AudioBus Bus = engine::AudioBus::Effects;
        float Volume = 1;
        float Pitch = 1;
        bool Loop = false;
        ZOVU_RECORD(Sound, Type, Clip, Bus, Volume, Pitch, Loop)
    };

    // The order matters for duplicates: of two GameMusic entries, the second is never found.
    std::vector<Sound> Sounds;
    ZOVU_RECORD(AudioLibrary, Sounds)

    /// The first entry of that type, or null.
    const Sound* Find(SoundType type) const {
        const auto found = std::ranges::find(Sounds, type, &Sound::Type);
        // The pointer leads into the vector, so it holds only while Sounds is neither changed nor
        // destroyed.
        return found == Sounds.end() ? nullptr : &*found;
    }
};

}  // namespace zovu::client
