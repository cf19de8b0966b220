#pragma once

#include <limits>

#include "client/shell/audio/AudioSourcePool.h"
#include "platform/engine/async/Task.h"
#include "platform/engine/scene/SceneSingleton.h"

namespace zovu::client {

/// The sounds that characters make in a match. A character makes one at a time: a new one fades the last one out.
class CharacterAudioManager : public AudioSourcePool, public engine::SceneSingleton<CharacterAudioManager> {
public:
    struct SoundRule {
        QString Clip;
        bool CanBePlayed = true;
        bool OnlyLocal = true;
        float Volume = 0.5f;
        float MinInterval = 0;  // Seconds, counted over all characters.
        double LastTime = -std::numeric_limits<double>::infinity();
        ZOVU_RECORD(SoundRule, Clip, CanBePlayed, OnlyLocal, Volume, MinInterval)
    };

    struct Settings {
        int SourcesCount = 6;
        float Volume = 0.5f;
        float FadeOutDuration = 1;
        QVector3D CharacterOffset{0, 1.5f, 0};
        SoundRule FallingScream{.Clip = "FallingScream", .CanBePlayed = false, .OnlyLocal = false, .MinInterval = 1};
        SoundRule Footstep{.Clip = "Footstep"};
        SoundRule Jump{.Clip = "Jump"};
        ZOVU_RECORD(Settings, SourcesCount, Volume, FadeOutDuration, CharacterOffset, FallingScream, Footstep, Jump)
    };

    explicit CharacterAudioManager(Settings settings) : settings_(std::move(settings)) {}

    /// A negative volume stands for the one in the settings.
    void PlaySound(engine::AudioClip clip, engine::SceneObject* target, float volume = -1);

    /// Fades out what the target is playing.
    void StopSound(engine::SceneObject& target);

    void PlayFallingSound(engine::SceneObject& target, bool isLocalPlayer) {
        Play(settings_.FallingScream, target, isLocalPlayer);
    }
    void PlayFootstepSound(engine::SceneObject& target, bool isLocalPlayer) {
        Play(settings_.Footstep, target, isLocalPlayer);
    }
    void PlayJumpSound(engine::SceneObject& target, bool isLocalPlayer) { Play(settings_.Jump, target, isLocalPlayer); }
    void StopFallingSound(engine::SceneObject& target);

protected:
    void OnCreate() override;

private:
    /// What a source was last taken for. Keeping it by source means that a sound which ends affects no other.
    struct Use {
        QPointer<engine::SceneObject> Target;
        engine::Task<> Fade;
    };

    void Play(SoundRule& rule, engine::SceneObject& target, bool isLocalPlayer);
    engine::Task<> FadeOut(engine::AudioSource* source);

    Settings settings_;
    std::map<engine::AudioSource*, Use> uses_;
};

}  // namespace zovu::client
