/*
 * Turns a sound type into a playing source and keeps the music in step with the scene. OnCreate
 * loads the library and makes the first sources; Play looks the type up, takes an idle source,
 * copies the entry into it and starts it. OnStart picks the music for the current scene and
 * repeats that after every load. Which type a source plays is not recorded, so stopping and asking
 * go by the clip.
 */
#include "client/shell/audio/AudioManager.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/scene/content/SceneManager.h"
#include "platform/engine/storage/Content.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr int kPoolSize = 3;
// The pool starts with 3 sources and grows on demand; with 100 of them playing, a further sound is
// dropped with a warning.
constexpr std::size_t kMaxPoolSize = 100;
constexpr const char* kMenuScene = "Menu";
constexpr const char* kLoadingScene = "AwaitInit";

bool IsMusic(SoundType type) {
    return type == SoundType::MenuMusic || type == SoundType::GameMusic;
}

}  // namespace

void AudioManager::Play(SoundType type, SceneObject* follow) {
    const AudioLibrary::Sound* sound = Lookup(type);
    if (!sound) return;
    // Music may run only once at a time, while effects of one type may overlap.
    if (IsMusic(type) && IsPlaying(type)) return Log::Warning("Sound type: {} is duplicated!", EnumName(type));
    AudioSource* source = TakeSource(kMaxPoolSize);
    if (!source) return Log::Warning("No available AudioSource in the pool!");

    // A reused source still carries the settings of its last sound, so every field is set anew.
    source->Clip = AudioMixer::Instance().Clip(sound->Clip);
    source->Bus = sound->Bus;
    source->Volume = sound->Volume;
    source->Pitch = sound->Pitch;
    source->Loop = sound->Loop;
    Start(*source, follow);
}

void AudioManager::Stop(SoundType type) {
    // Lookup is here for its warning about an unknown type; FindPlaying stays silent, so IsPlaying
    // can be asked without filling the log.
    if (AudioSource* source = Lookup(type) ? FindPlaying(type) : nullptr) source->Stop();
}

void AudioManager::OnCreate() {
    // An instance that does not get the claim never loads a library, so its Play and Stop do
    // nothing.
    if (!ClaimInstance()) return;
    Object().KeepAcrossScenes();
    try {
        // Comes before the sources are made: if reading fails, there is neither library nor pool,
        // and later calls to Play return early.
        library_ = LoadContent<AudioLibrary>(AudioLibrary::kPath);
        CreateSources(kPoolSize);
    } catch (const JsonError& error) {
        Log::Error("AudioLibrary not found in Resources folder! {}", error.what());
    }
}

void AudioManager::OnStart() {
    FollowActiveScene();
    connect(&SceneManager::Instance(), &SceneManager::SceneLoaded, this, &AudioManager::FollowActiveScene);
}

const AudioLibrary::Sound* AudioManager::Lookup(SoundType type) const {
    if (!library_) return nullptr;
    const AudioLibrary::Sound* sound = library_->Find(type);
    if (!sound) Log::Warning("Sound type: {} not found!", EnumName(type));
    return sound;
}

AudioSource* AudioManager::FindPlaying(SoundType type) const {
    const AudioLibrary::Sound* sound = library_ ? library_->Find(type) : nullptr;
    if (!sound) return nullptr;
    const AudioClip clip = AudioMixer::Instance().Clip(sound->Clip);
    // Two types that share a clip cannot be told apart here, so stopping one may stop the other.
    const auto found = std::ranges::find_if(
        Sources(), [&](const AudioSource* source) { return source->IsPlaying() && source->Clip == clip; });
    return found == Sources().end() ? nullptr : *found;
}

void AudioManager::FollowActiveScene() {
    const QString scene = SceneManager::Instance().ActiveSceneName();
    // The loading scene leaves the music as it is, so that what was playing carries on through it.
    if (scene == kLoadingScene) return;
    const bool inMenu = scene == kMenuScene;
    const SoundType music = inMenu ? SoundType::MenuMusic : SoundType::GameMusic;
    Stop(inMenu ? SoundType::GameMusic : SoundType::MenuMusic);
    // Going from one game scene to another keeps the running track, without a restart or the
    // warning about duplicates.
    if (!IsPlaying(music)) Play(music);
}

}  // namespace zovu::client
