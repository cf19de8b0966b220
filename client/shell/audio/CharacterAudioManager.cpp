/*
 * Plays clips on pooled sources and notes in uses_ which target each source was last taken for.
 * Rule-based sounds pass the checks in Play and go on to PlaySound, which fades out the target's
 * earlier sound and takes another source.
 */
#include "client/shell/audio/CharacterAudioManager.h"

#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Time.h"

namespace zovu::client {

using namespace engine;

void CharacterAudioManager::PlaySound(AudioClip clip, SceneObject* target, float volume) {
    if (target) StopSound(*target);
    AudioSource& source = *TakeSource();
    // A sound can end by itself while its fade still runs; left alone, that fade would go on
    // lowering the volume of the new sound.
    uses_[&source].Fade.Stop();
    uses_[&source] = {.Target = target};
    source.Clip = std::move(clip);
    source.Volume = volume < 0 ? settings_.Volume : volume;
    Start(source, target, settings_.CharacterOffset);
}

void CharacterAudioManager::StopSound(SceneObject& target) {
    for (auto& [source, use] : uses_) {
        // This also clears Target, so a second call during the fade does not restart it.
        if (use.Target == &target && source->IsPlaying()) use = {.Fade = FadeOut(source)};
    }
}

void CharacterAudioManager::StopFallingSound(SceneObject& target) {
    if (settings_.FallingScream.CanBePlayed) StopSound(target);
}

void CharacterAudioManager::OnCreate() {
    if (ClaimInstance()) CreateSources(settings_.SourcesCount);
}

void CharacterAudioManager::Play(SoundRule& rule, SceneObject& target, bool isLocalPlayer) {
    if (!rule.CanBePlayed || (rule.OnlyLocal && !isLocalPlayer) || Time::Now() - rule.LastTime < rule.MinInterval)
        return;
    PlaySound(AudioMixer::Instance().Clip(rule.Clip), &target, rule.Volume);
    rule.LastTime = Time::Now();
}

Task<> CharacterAudioManager::FadeOut(AudioSource* source) {
    const float startVolume = source->Volume;
    // From volume 0.5 over 1 second, 0.25 seconds in gives 0.375. A duration of 0 skips the loop,
    // and the division with it.
    for (float time = 0; time < settings_.FadeOutDuration; time += Time::Delta()) {
        source->Volume = startVolume * (1 - time / settings_.FadeOutDuration);
        co_await Wait::NextFrame();
    }
    source->Volume = 0;
    source->Stop();
}

}  // namespace zovu::client
