/*
 * Forwards static calls to the one AudioManager, which Initialize creates on a child of the
 * persistent scene. Until that instance exists, plays and stops are dropped and IsPlaying gives
 * false.
 */
#include "client/shell/audio/AudioSystem.h"

#include "client/shell/audio/AudioManager.h"
#include "platform/engine/render/components/Camera.h"

namespace zovu::client {

using namespace engine;

void AudioSystem::Initialize() {
    // The camera is looked up inside the callback, so a change of main camera needs no new
    // registration.
    AudioMixer::Instance().SetListener([] {
        const Camera* camera = Camera::Main();
        return camera ? &camera->Object() : nullptr;
    });
    App().GetWorld().PersistentScene().CreateChild("AudioSystem").Add<AudioManager>();
}

void AudioSystem::Play(SoundType type, SceneObject* follow) {
    if (auto* manager = AudioManager::Instance(); manager && type != SoundType::None) manager->Play(type, follow);
}

void AudioSystem::Stop(SoundType type) {
    if (auto* manager = AudioManager::Instance(); manager && type != SoundType::None) manager->Stop(type);
}

bool AudioSystem::IsPlaying(SoundType type) {
    const auto* manager = AudioManager::Instance();
    return manager && manager->IsPlaying(type);
}

}  // namespace zovu::client
