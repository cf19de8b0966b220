#pragma once

#include "client/shell/audio/SoundType.h"

namespace zovu::engine {
class SceneObject;
}

namespace zovu::client {

/// Plays sounds by their type. Before Initialize, and for SoundType::None, it does nothing.
struct AudioSystem {
    static void Initialize();

    /// With an object to follow, the sound comes from there.
    static void Play(SoundType type, engine::SceneObject* follow = nullptr);
    static void Stop(SoundType type);
    static bool IsPlaying(SoundType type);
};

}  // namespace zovu::client
