#pragma once

#include <optional>

#include "client/shell/audio/AudioLibrary.h"
#include "client/shell/audio/AudioSourcePool.h"
#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

/// Plays the library's sounds through a pool, and the music that suits the active scene.
class AudioManager : public AudioSourcePool, public engine::SceneSingleton<AudioManager> {
public:
    void Play(SoundType type, engine::SceneObject* follow = nullptr);

    /// Stops one sound of that type.
    void Stop(SoundType type);
    bool IsPlaying(SoundType type) const { return FindPlaying(type) != nullptr; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    /// Warns when the library lacks the type.
    const AudioLibrary::Sound* Lookup(SoundType type) const;
    engine::AudioSource* FindPlaying(SoundType type) const;
    void FollowActiveScene();

    std::optional<AudioLibrary> library_;
};

}  // namespace zovu::client
